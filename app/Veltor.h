/*
 * Presses and pointer moves on the board go through callbacks to the view functions, and Answer
 * then shows the result. The window holds no game state itself. Its widgets belong to Qt's parent
 * tree.
 */
#pragma once

#include <QMainWindow>
#include <string>

#include "app/paint_box.h"
#include "view/input.h"

class QAction;
class QMenu;
class QMenuBar;

// The game window: a fixed window with the menu bar and the board.
class TVeltor final : public QMainWindow {
    Q_OBJECT

  public:
    explicit TVeltor(QWidget* parent = nullptr);
    ~TVeltor() override;
    TVeltor(const TVeltor&) = delete;
    TVeltor& operator=(const TVeltor&) = delete;

    TPaintBox* PaintBox1;
    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* NewGame1;
    QAction* N1;
    QAction* Exit1;
    QMenu* Help1;
    QAction* About1;

    // Needs the board to exist already: the central widget is sized from it, 10 pixels wider and
    // 20 higher.
    void FormCreate();
    void NewGame1Click();
    void Exit1Click();
    void About1Click();

    void PaintBox1Paint();
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void PaintBox1MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y);
    // True when the board took the key; the keypad modifier does not count, so keypad Enter plays
    // but Ctrl+S gives false.
    bool PaintBox1KeyDown(int key, Qt::KeyboardModifiers shift, bool repeat);
    void PaintBox1KeyUp(int key);
    void PaintBox1Exit();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildMenu();
    void CentreOnScreen();
    void AskForActivation();
    void Answer(view::PressOutcome outcome);
    void ShowCursorMark();
    void ShowWinMessage(const std::string& move);

    // Set at the first show, so later shows leave the window where the user moved it.
    bool placed_ = false;
};

// The game window, for the life of the program.
extern TVeltor* Veltor;
