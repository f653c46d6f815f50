// The floor for start-up: the least a Qt Widgets program with Veltor's window must do. The
// same menu bar, a fixed 310 x 320 client area and a 300 x 300 board painted teal with its
// grid, the opening link, 30 dots and 30 crosses, straight from QPainter.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

class Board final : public QWidget {
  public:
    explicit Board(QWidget* parent) : QWidget(parent) { setFixedSize(300, 300); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 128, 128));
        painter.setPen(Qt::black);
        for (int i = 0; i <= 10; ++i) {
            painter.drawLine(0, 30 * i, 300, 30 * i);
            painter.drawLine(30 * i, 0, 30 * i, 300);
        }
        painter.setPen(QPen(QColor(0, 255, 0), 3));
        painter.drawLine(30, 0, 30, 60);
        painter.setPen(Qt::black);
        for (int i = 0; i <= 5; ++i) {
            for (int j = 0; j <= 4; ++j) {
                painter.drawEllipse(60 * i - 3, 60 * j + 27, 6, 6);
                painter.drawLine(60 * j + 27, 60 * i - 3, 60 * j + 33, 60 * i + 3);
                painter.drawLine(60 * j + 33, 60 * i - 3, 60 * j + 27, 60 * i + 3);
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New Game"));
    file->addSeparator();
    file->addAction(QStringLiteral("&Exit"), &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    auto* client = new QWidget(&window);
    client->setFixedSize(310, 320);
    (new Board(client))->move(5, 13);
    window.setCentralWidget(client);
    window.setWindowTitle(QStringLiteral("Floor"));
    window.show();
    return QApplication::exec();
}
