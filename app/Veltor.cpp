#include "app/Veltor.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "app/Unit1.h"
#include "app/accessibility.h"
#include "app/platform/fixed_size.h"
#include "app/platform/frame_extents.h"
#include "app/platform/held_keys.h"
#include "app/platform/own_title_bar.h"
#include "app/said.h"
#include "view/board_geometry.h"
#include "view/input.h"
#include "view/texts.h"

TVeltor* Veltor = nullptr;

namespace {

// The board's key for a key of the toolkit's; none for the keys the board does not use.
std::optional<view::Key> BoardKey(int key) {
    switch (key) {
        case Qt::Key_Left:
            return view::Key::kLeft;
        case Qt::Key_Right:
            return view::Key::kRight;
        case Qt::Key_Up:
            return view::Key::kUp;
        case Qt::Key_Down:
            return view::Key::kDown;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return view::Key::kPlay;
        case Qt::Key_S:
            return view::Key::kSummary;
        default:
            return std::nullopt;
    }
}

// The keypad's own flag marks where a key is, not a key held with it.
unsigned ModifiersOf(Qt::KeyboardModifiers shift) {
    return (shift.testFlag(Qt::ShiftModifier) ? view::kShift : 0U) |
           (shift.testFlag(Qt::ControlModifier) ? view::kControl : 0U) |
           (shift.testFlag(Qt::AltModifier) ? view::kAlt : 0U) |
           (shift.testFlag(Qt::MetaModifier) ? view::kMeta : 0U) |
           (shift.testFlag(Qt::GroupSwitchModifier) ? view::kAltGraph : 0U);
}

}  // namespace

TVeltor::TVeltor(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Veltor"));
    setWindowTitle(Said(view::Text::kWindowCaption));
    setCentralWidget(new QWidget(this));
    PaintBox1 = new TPaintBox(centralWidget());
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->move(5, 13);
    PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
    PaintBox1->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                    int y) { PaintBox1MouseDown(button, shift, x, y); };
    PaintBox1->OnMouseMove = [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                                    int y) { PaintBox1MouseMove(buttons, shift, x, y); };
    PaintBox1->OnKeyDown = [this](int key, Qt::KeyboardModifiers shift, bool repeat) {
        return PaintBox1KeyDown(key, shift, repeat);
    };
    PaintBox1->OnKeyUp = [this](int key) { PaintBox1KeyUp(key); };
    PaintBox1->OnExit = [this] { PaintBox1Exit(); };
    // What waited for the focus is told after the toolkit has told the focus itself.
    PaintBox1->OnEnter = [this] {
        QTimer::singleShot(0, PaintBox1, [this] { AnnounceBoard(PaintBox1); });
    };
    PaintBox1->setAccessibleName(Said(view::Text::kBoardName));
    BuildMenu();
    FormCreate();
    KeepFixedSize::Watch(this);
    // The only control of the window that takes the focus, so it has it whenever the window
    // is active, also when a dialog or the win message has closed.
    PaintBox1->setFocus();
}

// The board outlives this part of the window by a moment, and loses the focus in it: its
// events no longer reach the window's handlers.
TVeltor::~TVeltor() {
    PaintBox1->OnPaint = nullptr;
    PaintBox1->OnMouseDown = nullptr;
    PaintBox1->OnMouseMove = nullptr;
    PaintBox1->OnKeyDown = nullptr;
    PaintBox1->OnKeyUp = nullptr;
    PaintBox1->OnExit = nullptr;
    PaintBox1->OnEnter = nullptr;
}

void TVeltor::BuildMenu() {
    MainMenu1 = menuBar();
    File1 = MainMenu1->addMenu(Said(view::Text::kMenuFile));
    NewGame1 = File1->addAction(Said(view::Text::kMenuNewGame), this, &TVeltor::NewGame1Click);
    N1 = File1->addSeparator();
    Exit1 = File1->addAction(Said(view::Text::kMenuExit), this, &TVeltor::Exit1Click);
    Help1 = MainMenu1->addMenu(Said(view::Text::kMenuHelp));
    About1 = Help1->addAction(Said(view::Text::kMenuAbout), this, &TVeltor::About1Click);
}

void TVeltor::FormCreate() {
    view::StartGame();
    PaintBox1->resize(view::kBoardPixels, view::kBoardPixels);
    centralWidget()->setFixedSize(PaintBox1->width() + 10, PaintBox1->height() + 20);
    // The client size is fixed; the frame and the menu bar come on top of it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TVeltor::NewGame1Click() {
    view::NewGame(PaintBox1->UpToDateCanvas());
    PaintBox1->ShowDrawing();
    ShowCursorMark();
    AnnounceBoard(PaintBox1);
}

void TVeltor::Exit1Click() {
    close();
}

void TVeltor::About1Click() {
    Form1->setWindowTitle(Said(view::Text::kAboutCaption));
    const IgnoreHeldKeys held;
    Form1->exec();
}

void TVeltor::PaintBox1Paint() {
    view::PaintBoard(PaintBox1->UpToDateCanvas());
}

void TVeltor::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    Answer(view::PressPointer(PaintBox1->UpToDateCanvas(), X, Y));
}

void TVeltor::PaintBox1MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int X, int Y) {
    view::MovePointer(PaintBox1->UpToDateCanvas(), X, Y);
    Answer(view::PressOutcome::kIgnored);
}

bool TVeltor::PaintBox1KeyDown(int key, Qt::KeyboardModifiers shift, bool repeat) {
    const std::optional<view::Key> boardKey = BoardKey(key);
    if (!view::BoardTakesKey(boardKey, ModifiersOf(shift))) {
        return false;
    }
    Answer(view::PressKey(PaintBox1->UpToDateCanvas(), *boardKey, repeat));
    return true;
}

void TVeltor::PaintBox1KeyUp(int key) {
    if (const std::optional<view::Key> boardKey = BoardKey(key)) {
        view::ReleaseKey(*boardKey);
    }
}

void TVeltor::PaintBox1Exit() {
    view::BoardLostFocus();
}

// After every input: what it drew goes on the screen with the cursor's mark, assistive
// technology hears of it, and the computer's win is told once its move shows.
void TVeltor::Answer(view::PressOutcome outcome) {
    PaintBox1->ShowDrawing();
    ShowCursorMark();
    const std::string news = AnnounceBoard(PaintBox1);
    if (outcome == view::PressOutcome::kComputerWins) {
        ShowWinMessage(news);
    }
}

void TVeltor::ShowCursorMark() {
    PaintBox1->SetMark(view::ShownCursorMark());
}

// A key held down when the message opens does not close it: its repeats are swallowed. The
// message takes the focus at once, before a screen reader has spoken the move that won, so
// the move's words lead the alert's name, read first as it opens; what to do next is its
// description, read last.
void TVeltor::ShowWinMessage(const std::string& move) {
    QMessageBox box(QMessageBox::NoIcon, Said(view::Text::kWinCaption),
                    Said(view::Text::kWinMessage), QMessageBox::Ok, this);
    if (!move.empty()) {
        box.setAccessibleName(QString::fromStdString(move) + QLatin1Char(' ') +
                              Said(view::Text::kWinCaption));
    }
    box.button(QMessageBox::Ok)->setText(Said(view::Text::kWinOk));
    box.setAccessibleDescription(Said(view::Text::kWinNext));
    box.setWindowModality(Qt::ApplicationModal);
    KeepFixedSize::Watch(&box);
    MakeRoomForCaption(box, *windowHandle());
    const IgnoreHeldKeys held;
    box.exec();
}

// The window exists but is not mapped yet: the last moment to place it without a visible
// jump.
void TVeltor::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!placed_) {
        placed_ = true;
        CentreOnScreen();
        AskForActivation();
    }
}

// On Wayland the launch's activation token is spent by the first activation request, which
// ends the shell's "starting" notice; X11's startup notification is Qt's own.
void TVeltor::AskForActivation() {
    if (QGuiApplication::platformName() == QLatin1String("wayland") &&
        qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN")) {
        windowHandle()->requestActivate();
    }
}

// Wayland compositors place windows themselves. Elsewhere the frame is centred. Before the
// window is mapped its frame is known only when the window manager says what it will add,
// and the window is placed by its inner corner, which Qt cannot yet derive from the frame's.
void TVeltor::CentreOnScreen() {
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        return;
    }
    QMargins frame = FrameExtentsBeforeMapping(*windowHandle());
    if (frame.isNull()) {
        frame = windowHandle()->frameMargins();
    }
    const QRect screenArea = screen()->geometry();
    const QSize outer = size().grownBy(frame);
    const QPoint frameCorner(
        screenArea.x() + std::max(0, (screenArea.width() - outer.width()) / 2),
        screenArea.y() + std::max(0, (screenArea.height() - outer.height()) / 2));
    setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), size()));
}
