#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <array>
#include <string>
#include <utility>

#include "app/Unit1.h"
#include "app/paint_box.h"
#include "game/lattice.h"
#include "view/board_painting.h"
#include "view/hit_test.h"
#include "view/input.h"
#include "view/words.h"

namespace {

// One position of the board as a cell with its words. A screen reader speaks a cell when the
// focus comes to it and not again while it keeps the focus, so a cell stands for a position
// with the words it had when it was made: the board makes another when they change, and for
// each announcement a cell of its own, named with the news, to which the focus moves.
class PositionAccessible final : public QAccessibleInterface {
  public:
    PositionAccessible(QWidget* board, int n, std::string words)
        : board_(board), n_(n), words_(std::move(words)) {}

    bool isValid() const override { return board_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(board_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QString::fromStdString(words_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The square of the crossing point's cell, on the screen.
    QRect rect() const override {
        const int half = view::CellWidth / 2;
        const QPoint centre(view::CrossingPixelX(n_), view::CrossingPixelY(n_));
        return QRect(board_->mapToGlobal(centre - QPoint(half, half)),
                     QSize(view::CellWidth, view::CellHeight));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.focused = board_->hasFocus() && view::FocusPosition() == n_;
        return s;
    }

  private:
    QWidget* board_;
    int n_;
    std::string words_;
};

// The board: a focusable canvas whose description, read when asked, is the focused cell's,
// and whose 41 children are its positions, each named by what it holds.
class BoardAccessible final : public QAccessibleWidget {
  public:
    explicit BoardAccessible(QWidget* board) : QAccessibleWidget(board, QAccessible::Canvas) {}
    ~BoardAccessible() override {
        for (QAccessible::Id& id : cells_) {
            Forget(id);
        }
        Forget(news_);
    }
    BoardAccessible(const BoardAccessible&) = delete;
    BoardAccessible& operator=(const BoardAccessible&) = delete;

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            return QString::fromStdString(view::DescribeCursor());
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return game::kPositionCount; }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < game::kPositionCount ? Cell(index + 1) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (news_ != 0 && QAccessible::accessibleInterface(news_) == child) {
            return view::FocusPosition() - 1;
        }
        for (int n = 1; n <= game::kPositionCount; ++n) {
            if (cells_[static_cast<std::size_t>(n)] != 0 &&
                QAccessible::accessibleInterface(cells_[static_cast<std::size_t>(n)]) == child) {
                return n - 1;
            }
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? Cell(view::FocusPosition()) : nullptr;
    }
    // The cell under a point of the screen, which a screen reader's mouse review reads.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        const int n = view::PositionAt(at.x(), at.y());
        return n != 0 ? Cell(n) : nullptr;
    }

    // Position n's cell, made anew when what it holds has changed.
    QAccessibleInterface* Cell(int n) const {
        const auto i = static_cast<std::size_t>(n);
        const QString words = QString::fromStdString(view::DescribePosition(n));
        if (cells_[i] != 0 &&
            QAccessible::accessibleInterface(cells_[i])->text(QAccessible::Name) == words) {
            return QAccessible::accessibleInterface(cells_[i]);
        }
        Forget(cells_[i]);
        auto* cell = new PositionAccessible(widget(), n, view::DescribePosition(n));
        cells_[i] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }

    // A cell of the focused position named with an announcement; the one before goes.
    QAccessibleInterface* NewsCell(std::string words) {
        Forget(news_);
        auto* cell = new PositionAccessible(widget(), view::FocusPosition(), std::move(words));
        news_ = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }

  private:
    static void Forget(QAccessible::Id& id) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
            id = 0;
        }
    }

    mutable std::array<QAccessible::Id, game::kPositionCount + 1> cells_{};
    QAccessible::Id news_ = 0;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* board = qobject_cast<TPaintBox*>(object)) {
        return new BoardAccessible(board);
    }
    return LinkAccessibleFor(object);
}

}  // namespace

// The news waits while no screen reader listens, or the board has no focus (a menu is open,
// New Game was chosen in it); it is told when the focus returns.
std::string AnnounceBoard(TPaintBox* board) {
    if (!QAccessible::isActive() || !board->hasFocus()) {
        return {};
    }
    std::string words = view::TakeAnnouncement();
    if (words.empty()) {
        return words;
    }
    auto* accessible = static_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board));
    QAccessibleEvent event(accessible->NewsCell(words), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
    return words;
}

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}
