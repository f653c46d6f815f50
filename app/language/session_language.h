#pragma once

#include <string>

// Takes the player's language from the session as every gettext program does (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG), with the catalogs in `localeDir`: from then on the program's
// texts (view/texts.h) are in that language. The C locale, English and a language without a
// catalog keep the program's own English.
void UseSessionLanguage(const std::string& localeDir);

// Where the installed program's catalogs are: the locale folder beside its own, as the build
// tree has it too. Needs the application object.
std::string InstalledLocaleDir();
