#include "app/Unit1.h"

#include "app/platform/fixed_size.h"
#include "app/said.h"
#include "app/session_checks/session_variables.h"
#include "view/input.h"
#include "view/texts.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <utility>

TForm1* Form1 = nullptr;

namespace {

// Pure blue is the link's colour, but on a dark desktop palette it can hardly be read; there
// the link takes a light blue instead.
QColor LinkColourOn(const QColor& background) {
    return background.lightnessF() >= 0.5f ? QColor(Qt::blue) : QColor(138, 180, 248);
}

// The link label: a link, not static text, whose one action is the click. It stays out of
// the focus chain; its action is reached through the accessibility tree.
class LinkAccessible final : public QAccessibleWidget {
  public:
    explicit LinkAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return Label()->text();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && Label()->OnClick) {
            Label()->OnClick();
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    TLabel* Label() const { return static_cast<TLabel*>(widget()); }
};

}  // namespace

QAccessibleInterface* LinkAccessibleFor(QObject* object) {
    if (auto* label = qobject_cast<TLabel*>(object); label != nullptr && label->IsLink()) {
        return new LinkAccessible(label);
    }
    return nullptr;
}

TLabel::TLabel(const QString& text, QWidget* parent) : TLabel(text, parent, {}, false) {}

TLabel::TLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
    : TLabel(text, parent, std::move(onClick), true) {}

TLabel::TLabel(const QString& text, QWidget* parent, std::function<void()> onClick, bool isLink)
    : QLabel(parent), OnClick(std::move(onClick)), isLink_(isLink) {
    // The texts are plain; a label left to guess would look for markup in each of them,
    // code the program otherwise never runs.
    setTextFormat(Qt::PlainText);
    setText(text);
    // A label takes the pointer's movements over it, so they never reach the group box.
    setMouseTracking(true);
}

void TLabel::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) {
        OnMouseMove();
    }
    event->accept();
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// The second press of a double click is not the start of a click: a double click opens the
// home page once, as a single click does.
void TLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed_ = false;
    event->accept();
}

// A click is a press and a release of the left button, both on the label.
void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked = pressed_ && event->button() == Qt::LeftButton &&
                         rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (clicked && OnClick) {
        OnClick();
    }
}

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {
    setMouseTracking(true);
}

void TGroupBox::mouseMoveEvent(QMouseEvent* event) {
    if (childAt(event->position().toPoint()) == nullptr && OnMouseMove) {
        OnMouseMove();
    }
    event->accept();
}

TForm1::TForm1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Said(view::Text::kAboutCaption));
    setFont(DialogFont());
    setFixedSize(321, 171);
    KeepFixedSize::Watch(this);
    move(195, 99);

    GroupBox1 = new TGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 305, 105);
    GroupBox1->OnMouseMove = [this] { GroupBox1MouseMove(); };

    Label1 = new TLabel(Said(view::Text::kProductName), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new TLabel(QString::fromStdString(view::VersionLine()), GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label4 = new TLabel(QString::fromStdString(view::HomePageHost()), GroupBox1,
                        [this] { Label4Click(); });
    Label4->setObjectName(QStringLiteral("Label4"));
    // The labels are placed but not sized: Qt fits a widget that was never resized when it
    // is first shown, so their text is measured, and the dialog's font loaded, only when
    // About first opens, not at the program's start.
    Label1->move(16, 24);
    Label2->move(16, 48);
    Label4->move(112, 72);
    ColourLink();
    Label4->setAutoFillBackground(true);
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->OnMouseMove = [this] { Label4MouseMove(); };

    // A screen reader reads a dialog's name, its first label and its description when it
    // opens, and skips the other short labels: the description says what they show.
    setAccessibleDescription(QString::fromStdString(view::AboutTold()));

    Button1 = new QPushButton(Said(view::Text::kAboutOk), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(224, 128, 75, 25);
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    // The only control that takes the focus, so it has it whenever the dialog opens.
    Button1->setFocus();
}

void TForm1::ColourLink() {
    QPalette link = Label4->palette();
    link.setColor(QPalette::WindowText, LinkColourOn(palette().color(QPalette::Window)));
    Label4->setPalette(link);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        ColourLink();
    }
    QDialog::changeEvent(event);
}

// The places and sizes are fixed in pixels, so the text is too; a larger desktop font would
// push the labels into each other and the link out of the frame. Screen scaling still
// enlarges the whole dialog evenly. The face is the desktop's own (a sans-serif on every
// desktop); naming another would cost a font search of its own at start-up.
QFont TForm1::DialogFont() {
    QFont font = QApplication::font();
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QUrl TForm1::HomePage() {
    return QUrl(QStringLiteral(VELTOR_HOME_PAGE));
}

void TForm1::Label4MouseMove() {
    SetLinkUnderlined(true);
}

void TForm1::GroupBox1MouseMove() {
    SetLinkUnderlined(false);
}

// The link's font is underlined or plain, never bold or italic.
void TForm1::SetLinkUnderlined(bool underlined) {
    QFont font = Label4->font();
    font.setUnderline(underlined);
    font.setBold(false);
    font.setItalic(false);
    font.setStrikeOut(false);
    Label4->setFont(font);
}

// The hand-over to the web browser is not waited for, and a failure is not reported: the
// dialog stays as it was. The browser gets the session's variables as they were.
void TForm1::Label4Click() {
    setCursor(Qt::BusyCursor);
    Label4->setCursor(Qt::BusyCursor);
    {
        const WithTheSessionsVariables session;
        QDesktopServices::openUrl(HomePage());
    }
    setCursor(Qt::ArrowCursor);
    Label4->setCursor(Qt::PointingHandCursor);
}

void TForm1::Button1Click() {
    accept();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const view::DialogKey asked = key == Qt::Key_Escape ? view::DialogKey::kEscape
                                  : key == Qt::Key_Return || key == Qt::Key_Enter
                                      ? view::DialogKey::kEnter
                                      : view::DialogKey::kOther;
    switch (view::AboutAnswers(asked)) {
        case view::DialogAnswer::kNothing:
            event->accept();
            return;
        case view::DialogAnswer::kPressFocused:
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
                button->click();
                event->accept();
                return;
            }
            break;
        case view::DialogAnswer::kControls:
            break;
    }
    QDialog::keyPressEvent(event);
}
