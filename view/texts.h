#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace view {

// Every text the player reads or hears, on the desktop and on the page, in the program's own
// English, which the translators' catalogs (po/) translate. The table (view/texts.cpp) is
// their one home: the game window, the About dialog, the win message, the menus and the words
// for a screen reader take them from it, and so does the page, which is given the ones it
// shows by name (PageTexts). Each is marked for xgettext (keywords N_, and NN_:1,2 for a pair
// of singular and plural).
//
// A menu caption marks its access key with '&', as the desktop's menus take it; the page
// shows the caption without it and takes the same letter.
enum class Text {
    kWindowCaption,
    kMenuFile,
    kMenuNewGame,
    kMenuExit,
    kMenuHelp,
    kMenuAbout,
    kAboutCaption,
    kProductName,
    kVersion,    // %s the version
    kAboutTold,  // %s the version line, %s the home page's host
    kAboutOk,
    kWinCaption,
    kWinMessage,
    kWinOk,
    kWinNext,
    kBoardName,
    // The words for a screen reader. %d column, %d row of a crossing point, 1 to 9.
    kFreeAcross,
    kFreeDown,
    kHumanAcross,
    kHumanDown,
    kComputerAcross,
    kComputerDown,
    kPlaceAcross,
    kPlaceDown,
    kMove,     // %s the human's place and way, %s the computer's
    kOpening,  // %s the computer's place and way
    kNoneLeft,
    kNoneRight,
    kNoneAbove,
    kNoneBelow,
    kNoneLeftAtAll,
    kHeldReach,  // %s the human's links, %d the computer's count, %d the row reached
    kHeldJoin,   // %s the human's links, %d the computer's count
    kWinNote,
    // The page's own notes.
    kPageUpdate,
    kPageNoOffline,
};

// The text in the player's language (view/translations.h), or else the English.
std::string_view TextOf(Text text);

// The text for `count` of a pair of singular and plural, "%d link" or "%d links" in English,
// filled in; in another language by its catalog's plural rule.
std::string Links(int count);

// `format` with each %s and %d (or %N$s, %N$d: the Nth) replaced by the next (or the Nth) of
// `values`, as printf would put them; "%%" is a percent sign.
std::string Fill(std::string_view format, std::initializer_list<std::string_view> values);

// The About dialog's second line, "Version 1.6", and what a screen reader is told of it and
// of the home page beside the dialog's caption and first line.
std::string VersionLine();
std::string AboutTold();
// The host of the home page the About dialog's link opens, which the link shows.
std::string HomePageHost();

// The texts the page shows, each on a line of its own as "name<TAB>text", in the order the
// table gives, then the version line, what is told of About and the home page's host: the
// names are those of the page's data-text and data-label attributes.
std::string PageTexts();

}  // namespace view
