#include "app/accessibility.h"

#include <QAccessibleWidget>
#include <string>

#include "app/Unit1.h"
#include "app/paint_box.h"
#include "view/keyboard.h"

namespace {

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

// The board: a focusable canvas whose description, read when asked, is the keyboard
// cursor's, so nothing is put into words while no assistive technology listens.
class BoardAccessible final : public QAccessibleWidget {
  public:
    explicit BoardAccessible(QWidget* board) : QAccessibleWidget(board, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            return QString::fromStdString(view::DescribeCursor());
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* board = qobject_cast<TPaintBox*>(object)) {
        return new BoardAccessible(board);
    }
    if (auto* label = qobject_cast<TLabel*>(object); label != nullptr && label->IsLink()) {
        return new LinkAccessible(label);
    }
    return nullptr;
}

}  // namespace

void AnnounceBoard(QWidget* board) {
    if (!QAccessible::isActive()) {
        return;
    }
    static std::string announced;
    std::string now = view::DescribeCursor();
    if (now == announced) {
        return;
    }
    announced = std::move(now);
    QAccessibleEvent event(board, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}
