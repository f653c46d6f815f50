#include "app/Veltor.h"

#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "app/Unit1.h"
#include "game/tables.h"
#include "view/board_painting.h"
#include "view/hover.h"
#include "view/press.h"

TVeltor* Veltor = nullptr;

TVeltor::TVeltor(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Veltor"));
    setWindowTitle(QStringLiteral("Veltor "));
    setCentralWidget(new QWidget(this));
    PaintBox1 = new TPaintBox(centralWidget());
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->move(5, 13);
    PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
    PaintBox1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                    int y) { PaintBox1MouseDown(button, shift, x, y); };
    PaintBox1->OnMouseMove = [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                                    int y) { PaintBox1MouseMove(buttons, shift, x, y); };
    BuildMenu();
    FormCreate();
}

void TVeltor::BuildMenu() {
    MainMenu1 = menuBar();
    File1 = MainMenu1->addMenu(QStringLiteral("&File"));
    NewGame1 = File1->addAction(QStringLiteral("&New Game"), this, &TVeltor::NewGame1Click);
    N1 = File1->addSeparator();
    Exit1 = File1->addAction(QStringLiteral("&Exit"), this, &TVeltor::Exit1Click);
    Help1 = MainMenu1->addMenu(QStringLiteral("&Help"));
    About1 = Help1->addAction(QStringLiteral("&About"), this, &TVeltor::About1Click);
}

void TVeltor::FormCreate() {
    game::CellWidth = 30;
    game::CellHeight = 30;
    PaintBox1->resize(10 * game::CellWidth, 10 * game::CellHeight);
    centralWidget()->setFixedSize(10 * game::CellWidth + 10, 10 * game::CellHeight + 20);
    // The client size is fixed; the frame and the menu bar come on top of it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    game::ResetGame();
}

void TVeltor::NewGame1Click() {
    game::ResetGame();
    PaintBox1Paint();
}

void TVeltor::Exit1Click() {
    close();
}

void TVeltor::About1Click() {
    Form1->setWindowTitle(QStringLiteral("About"));
    Form1->exec();
}

void TVeltor::PaintBox1Paint() {
    view::PaintBox1Paint(PaintBox1->FreshCanvas());
    PaintBox1->update();
}

void TVeltor::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    const view::PressOutcome outcome = view::PlayPressAt(PaintBox1->BoardCanvas(), X, Y);
    PaintBox1->update();
    if (outcome == view::PressOutcome::kComputerWins) {
        ShowWinMessage();
    }
}

void TVeltor::PaintBox1MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int X, int Y) {
    view::PaintBox1MouseMove(PaintBox1->BoardCanvas(), X, Y);
    PaintBox1->update();
}

void TVeltor::ShowWinMessage() {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("I win"),
                    QStringLiteral("I'm sorry but I win"), QMessageBox::Ok, this);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void TVeltor::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!placed_) {
        placed_ = true;
        CentreOnScreen();
    }
}

void TVeltor::CentreOnScreen() {
    const QRect screenArea = screen()->geometry();
    const QSize outer = frameGeometry().size();
    move(screenArea.x() + std::max(0, (screenArea.width() - outer.width()) / 2),
         screenArea.y() + std::max(0, (screenArea.height() - outer.height()) / 2));
}
