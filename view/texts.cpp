#include "view/texts.h"

#include <array>
#include <cstddef>

#include "view/translations.h"

// Marks a text for xgettext; it stays the English text.
#define N_(text) text
#define NN_(singular, plural) singular, plural

namespace view {

namespace {

struct Entry {
    Text text;
    const char* page;  // the name the page knows it by, or null for one it does not show
    const char* english;
};

// The order of the enumeration.
constexpr std::array kTexts{
    // TRANSLATORS: the game window's caption; the trailing space is the program's own.
    Entry{Text::kWindowCaption, "title", N_("Veltor ")},
    // TRANSLATORS: "&" marks the menu's access key, the letter after it.
    Entry{Text::kMenuFile, "menu-file", N_("&File")},
    Entry{Text::kMenuNewGame, "menu-new-game", N_("&New Game")},
    Entry{Text::kMenuExit, nullptr, N_("&Exit")},
    Entry{Text::kMenuHelp, "menu-help", N_("&Help")},
    Entry{Text::kMenuAbout, "menu-about", N_("&About")},
    Entry{Text::kAboutCaption, "about-caption", N_("About")},
    Entry{Text::kProductName, "product-name", N_("Product Name: Veltor")},
    // TRANSLATORS: %s is the version, such as 1.6.
    Entry{Text::kVersion, nullptr, N_("Version %s")},
    // TRANSLATORS: what a screen reader hears of About: %s the version line above, %s the
    // home page's host.
    Entry{Text::kAboutTold, nullptr, N_("%s. Home page: %s.")},
    Entry{Text::kAboutOk, "about-ok", N_("Ok")},
    Entry{Text::kWinCaption, "win-caption", N_("I win")},
    Entry{Text::kWinMessage, "win-message", N_("I'm sorry but I win")},
    Entry{Text::kWinOk, "win-ok", N_("OK")},
    Entry{Text::kWinNext, "win-next",
          N_("Enter closes this message; then File, New Game starts again.")},
    Entry{Text::kBoardName, "board", N_("Board")},
    // TRANSLATORS: the words a screen reader says of a cell: %d its column, %d its row, each
    // 1 to 9, counted from the board's top-left corner.
    Entry{Text::kFreeAcross, nullptr, N_("Column %d, row %d: free; your link would go across.")},
    Entry{Text::kFreeDown, nullptr, N_("Column %d, row %d: free; your link would go down.")},
    Entry{Text::kHumanAcross, nullptr, N_("Column %d, row %d: your link, across.")},
    Entry{Text::kHumanDown, nullptr, N_("Column %d, row %d: your link, down.")},
    Entry{Text::kComputerAcross, nullptr, N_("Column %d, row %d: the computer's link, across.")},
    Entry{Text::kComputerDown, nullptr, N_("Column %d, row %d: the computer's link, down.")},
    // TRANSLATORS: a place and the way of its link, put into the move's and the opening's
    // sentences below.
    Entry{Text::kPlaceAcross, nullptr, N_("column %d, row %d, across")},
    Entry{Text::kPlaceDown, nullptr, N_("column %d, row %d, down")},
    // TRANSLATORS: %s the player's place and way, %s the computer's (the texts above).
    Entry{Text::kMove, nullptr, N_("You played %s; the computer answered at %s.")},
    Entry{Text::kOpening, nullptr, N_("New game; the computer opened at %s.")},
    Entry{Text::kNoneLeft, nullptr, N_("No free position to the left.")},
    Entry{Text::kNoneRight, nullptr, N_("No free position to the right.")},
    Entry{Text::kNoneAbove, nullptr, N_("No free position above.")},
    Entry{Text::kNoneBelow, nullptr, N_("No free position below.")},
    Entry{Text::kNoneLeftAtAll, nullptr, N_("No free position is left on the board.")},
    // TRANSLATORS: the summary: %s the player's links ("4 links"), %d the computer's count,
    // %d the row its links reach.
    Entry{Text::kHeldReach, nullptr,
          N_("You hold %s, the computer %d; its links from the top edge reach row %d of 9.")},
    Entry{Text::kHeldJoin, nullptr,
          N_("You hold %s, the computer %d; its links join the top edge to the bottom.")},
    Entry{Text::kWinNote, nullptr, N_("The computer has won; File, New Game starts again.")},
    Entry{Text::kPageUpdate, "update",
          N_("A new version of Veltor is ready: reload the page to play it (the game is kept).")},
    Entry{Text::kPageNoOffline, "no-offline",
          N_("This browser did not let Veltor keep its files, so the page will not load "
             "offline.")},
};

// TRANSLATORS: the player's links in the summary; %d their count.
constexpr std::array<const char*, 2> kLinks{NN_("%d link", "%d links")};

constexpr bool InOrder() {
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        if (static_cast<std::size_t>(kTexts[i].text) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InOrder(), "the table follows the enumeration");

}  // namespace

std::string_view TextOf(Text text) {
    const char* english = kTexts[static_cast<std::size_t>(text)].english;
    const Translations* translations = CurrentTranslations();
    const std::string_view translated =
        translations != nullptr ? translations->Text(english) : std::string_view{};
    return translated.empty() ? english : translated;
}

std::string Links(int count) {
    const std::string number = std::to_string(count);
    const Translations* translations = CurrentTranslations();
    const std::string_view translated = translations != nullptr
                                            ? translations->Plural(kLinks[0], kLinks[1], count)
                                            : std::string_view{};
    return Fill(translated.empty() ? kLinks[count == 1 ? 0 : 1] : translated, {number});
}

std::string Fill(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        ++i;
        if (format[i] == '%') {
            out += '%';
            continue;
        }
        std::size_t which = next++;
        if (format[i] >= '1' && format[i] <= '9' && i + 1 < format.size() && format[i + 1] == '$') {
            which = static_cast<std::size_t>(format[i] - '1');
            i += 2;
        }
        if (which < values.size()) {
            out += values.begin()[which];
        }
    }
    return out;
}

std::string VersionLine() {
    return Fill(TextOf(Text::kVersion), {VELTOR_VERSION});
}

std::string AboutTold() {
    return Fill(TextOf(Text::kAboutTold), {VersionLine(), HomePageHost()});
}

// The home page is checked at configuration: an http or https address of a host, with or
// without a port. A host's letters are shown small, as a URL's host is.
std::string HomePageHost() {
    std::string_view address(VELTOR_HOME_PAGE);
    address.remove_prefix(address.find("://") + 3);
    std::string host(address.substr(0, address.find_first_of(":/")));
    for (char& c : host) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return host;
}

std::string PageTexts() {
    std::string out;
    for (const Entry& e : kTexts) {
        if (e.page != nullptr) {
            out += e.page;
            out += '\t';
            out += TextOf(e.text);
            out += '\n';
        }
    }
    out += "version\t";
    out += VersionLine();
    out += "\nabout-told\t";
    out += AboutTold();
    out += "\nhome-host\t";
    out += HomePageHost();
    out += '\n';
    return out;
}

}  // namespace view
