#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <functional>

class QAccessibleInterface;
class QPushButton;

// A label with the click and pointer-movement events the link label needs. Whether it is a
// link is fixed when it is made, so assistive technology finds it as one from the start.
class TLabel final : public QLabel {
    Q_OBJECT

  public:
    TLabel(const QString& text, QWidget* parent);
    // A link, whose click (and whose action for assistive technology) runs onClick.
    TLabel(const QString& text, QWidget* parent, std::function<void()> onClick);

    bool IsLink() const { return isLink_; }

    std::function<void()> OnClick;
    std::function<void()> OnMouseMove;

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    TLabel(const QString& text, QWidget* parent, std::function<void()> onClick, bool isLink);

    const bool isLink_;
    bool pressed_ = false;
};

// The accessible interface of a link label, for the accessibility factory: a link, not
// static text, whose one action is the click. Null for any other object.
QAccessibleInterface* LinkAccessibleFor(QObject* object);

// A group box whose pointer-movement event fires only where none of its labels lies.
class TGroupBox final : public QGroupBox {
    Q_OBJECT

  public:
    explicit TGroupBox(QWidget* parent);

    std::function<void()> OnMouseMove;

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The About dialog: the product's name and version and a link to its home page.
class TForm1 final : public QDialog {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);

    TGroupBox* GroupBox1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label4;
    QPushButton* Button1;

    void Label4MouseMove();
    void GroupBox1MouseMove();
    void Label4Click();
    void Button1Click();

    // The address the link opens.
    static QUrl HomePage();
    // A sans-serif face, 11 pixels high, no style: the text of every control.
    static QFont DialogFont();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void ColourLink();
    void SetLinkUnderlined(bool underlined);
};

// The About dialog, made once at start-up and shown as often as asked.
extern TForm1* Form1;
