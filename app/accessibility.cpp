#include "app/accessibility.h"

#include <QAccessibleWidget>

#include "app/Unit1.h"
#include "app/paint_box.h"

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

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TPaintBox")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Canvas);
    }
    if (className == QLatin1String("TLabel")) {
        auto* label = static_cast<TLabel*>(object);
        if (label->OnClick) {
            return new LinkAccessible(label);
        }
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}
