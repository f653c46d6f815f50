// The program in the player's language, as the session gives it. Run once per language under
// that language's locale (LC_ALL, from locales the tests generate), and under the C locale,
// English and a language without a catalog, which keep the program's own English: each run
// checks the rows of the language it names (VELTOR_TEST_LANGUAGE).
#include <QAccessible>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "app/Unit1.h"
#include "app/Veltor.h"
#include "app/language/session_language.h"
#include "tests/game_windows.h"
#include "view/texts.h"
#include "view/words.h"

namespace {

struct Said {
    const char* language;
    const char* what;
    const char* text;
};

// What the player reads and hears. "Links n" is the player's links in the summary.
constexpr Said kSaid[] = {
    {"en", "caption", "Veltor "},
    {"en", "menus", "&File &New Game &Exit &Help &About"},
    {"en", "about", "About|Product Name: Veltor|Version 1.6|Ok"},
    {"en", "win",
     "I win|I'm sorry but I win|OK|Enter closes this message; then File, New Game "
     "starts again."},
    {"en", "board", "Board|Column 5, row 5: free; your link would go across."},
    {"en", "opening", "New game; the computer opened at column 1, row 1, down."},
    {"en", "move",
     "You played column 5, row 3, across; the computer answered at column 4, row "
     "4, across."},
    {"en", "blocked", "No free position to the right."},
    {"en", "summary",
     "You hold 0 links, the computer 1; its links from the top edge reach row 1 "
     "of 9."},
    {"en", "links", "0 links|1 link|2 links|5 links|22 links"},

    {"de", "caption", "Veltor "},
    {"de", "menus", "&Datei &Neues Spiel &Beenden &Hilfe Ü&ber"},
    {"de", "about", "Über|Produktname: Veltor|Version 1.6|OK"},
    {"de", "win",
     "Ich gewinne|Tut mir leid, aber ich gewinne|OK|Die Eingabetaste schließt diese "
     "Meldung; danach startet Datei, Neues Spiel eine neue Partie."},
    {"de", "board", "Spielbrett|Spalte 5, Zeile 5: frei; Ihre Verbindung ginge waagerecht."},
    {"de", "opening", "Neues Spiel; Eröffnung des Computers: Spalte 1, Zeile 1, senkrecht."},
    {"de", "move",
     "Ihr Zug: Spalte 5, Zeile 3, waagerecht; Antwort des Computers: Spalte 4, "
     "Zeile 4, waagerecht."},
    {"de", "blocked", "Rechts ist keine Position frei."},
    {"de", "summary",
     "Sie haben 0 Verbindungen, der Computer 1; seine Verbindungen vom oberen "
     "Rand reichen bis Zeile 1 von 9."},
    {"de", "links", "0 Verbindungen|1 Verbindung|2 Verbindungen|5 Verbindungen|22 Verbindungen"},

    {"fr", "caption", "Veltor "},
    {"fr", "menus", "&Fichier &Nouvelle partie &Quitter &Aide À &propos"},
    {"fr", "about", "À propos|Nom du produit\u00a0: Veltor|Version 1.6|OK"},
    {"fr", "win",
     "J'ai gagné|Désolé, mais j'ai gagné|OK|Entrée ferme ce message\u00a0; ensuite, "
     "Fichier, Nouvelle partie en commence une autre."},
    {"fr", "board", "Plateau|Colonne 5, ligne 5\u00a0: libre\u00a0; votre lien serait horizontal."},
    {"fr", "opening",
     "Nouvelle partie\u00a0; ouverture de l'ordinateur\u00a0: colonne 1, ligne 1, "
     "vertical."},
    {"fr", "move",
     "Votre coup\u00a0: colonne 5, ligne 3, horizontal\u00a0; réponse de "
     "l'ordinateur\u00a0: colonne 4, ligne 4, horizontal."},
    {"fr", "blocked", "Aucune position libre à droite."},
    {"fr", "summary",
     "Vous avez 0 lien, l'ordinateur 1\u00a0; ses liens partis du bord supérieur "
     "atteignent la ligne 1 sur 9."},
    {"fr", "links", "0 lien|1 lien|2 liens|5 liens|22 liens"},

    {"es", "caption", "Veltor "},
    {"es", "menus", "&Archivo &Nueva partida &Salir Ay&uda &Acerca de"},
    {"es", "about", "Acerca de|Nombre del producto: Veltor|Versión 1.6|Aceptar"},
    {"es", "win",
     "He ganado|Lo siento, pero he ganado|Aceptar|Intro cierra este mensaje; "
     "después, Archivo, Nueva partida empieza otra."},
    {"es", "board", "Tablero|Columna 5, fila 5: libre; tu enlace iría en horizontal."},
    {"es", "opening", "Nueva partida; apertura del ordenador: columna 1, fila 1, vertical."},
    {"es", "move",
     "Tu jugada: columna 5, fila 3, horizontal; respuesta del ordenador: columna "
     "4, fila 4, horizontal."},
    {"es", "blocked", "No hay ninguna posición libre a la derecha."},
    {"es", "summary",
     "Tienes 0 enlaces, el ordenador 1; sus enlaces desde el borde superior "
     "llegan a la fila 1 de 9."},
    {"es", "links", "0 enlaces|1 enlace|2 enlaces|5 enlaces|22 enlaces"},

    {"pl", "caption", "Veltor "},
    {"pl", "menus", "&Plik &Nowa gra Za&kończ Pomo&c &O programie"},
    {"pl", "about", "O programie|Nazwa produktu: Veltor|Wersja 1.6|OK"},
    {"pl", "win",
     "Wygrywam|Przykro mi, ale wygrywam|OK|Enter zamyka ten komunikat; potem Plik, "
     "Nowa gra zaczyna od nowa."},
    {"pl", "board", "Plansza|Kolumna 5, wiersz 5: wolne; twoje połączenie biegłoby poziomo."},
    {"pl", "opening", "Nowa gra; komputer zaczął: kolumna 1, wiersz 1, pionowo."},
    {"pl", "move",
     "Twój ruch: kolumna 5, wiersz 3, poziomo; odpowiedź komputera: kolumna 4, "
     "wiersz 4, poziomo."},
    {"pl", "blocked", "Brak wolnej pozycji po prawej."},
    {"pl", "summary",
     "Masz 0 połączeń, komputer 1; jego połączenia od górnej krawędzi sięgają "
     "wiersza 1 z 9."},
    {"pl", "links", "0 połączeń|1 połączenie|2 połączenia|5 połączeń|22 połączenia"},
};

// What the win message showed, read from a timer while it is up, then closed with its OK.
QString WinMessageSeen(TVeltor& window) {
    QString seen;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) {
            seen = QStringList{box->windowTitle(), box->text(),
                               box->button(QMessageBox::Ok)->text(), box->accessibleDescription()}
                       .join(QLatin1Char('|'));
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer.start(10);
    for (const int n : {11, 15, 24, 33}) {
        QTest::mouseClick(window.PaintBox1, Qt::LeftButton, Qt::NoModifier, CrossingPixel(n));
    }
    return seen;
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { UseSessionLanguage(VELTOR_BUILD_LOCALEDIR); }

    void init() { QVERIFY(StartShown(windows_, window_)); }

    void cleanup() { windows_.reset(); }

    void playerReadsAndHears_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        const QByteArray language = qgetenv("VELTOR_TEST_LANGUAGE");
        for (const Said& s : kSaid) {
            if (language == s.language) {
                QTest::newRow(s.what) << QString::fromLatin1(s.what) << QString::fromUtf8(s.text);
            }
        }
    }

    void playerReadsAndHears() {
        QFETCH(QString, what);
        QFETCH(QString, expected);
        QCOMPARE(Seen(what), expected);
    }

  private:
    QString Seen(const QString& what) {
        TForm1& about = *windows_->form();
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window_->PaintBox1);
        if (what == "caption") {
            return window_->windowTitle();
        }
        if (what == "menus") {
            return QStringList{window_->File1->title(), window_->NewGame1->text(),
                               window_->Exit1->text(), window_->Help1->title(),
                               window_->About1->text()}
                .join(QLatin1Char(' '));
        }
        if (what == "about") {
            return QStringList{about.windowTitle(), about.Label1->text(), about.Label2->text(),
                               about.Button1->text()}
                .join(QLatin1Char('|'));
        }
        if (what == "win") {
            return WinMessageSeen(*window_);
        }
        if (what == "board") {
            return board->text(QAccessible::Name) + QLatin1Char('|') +
                   board->text(QAccessible::Description);
        }
        if (what == "opening") {
            return Text(view::DescribeOpening());
        }
        if (what == "move") {
            QTest::mouseClick(window_->PaintBox1, Qt::LeftButton, Qt::NoModifier,
                              CrossingPixel(12));
            return Text(view::DescribeMove(12));
        }
        if (what == "blocked") {
            return Text(view::DescribeBlocked(view::Key::kRight));
        }
        if (what == "summary") {
            return Text(view::DescribeBoard());
        }
        QStringList links;
        for (const int n : {0, 1, 2, 5, 22}) {
            links << Text(view::Links(n));
        }
        return links.join(QLatin1Char('|'));
    }

    std::unique_ptr<GameWindows> windows_;
    TVeltor* window_ = nullptr;
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
