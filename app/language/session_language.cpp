#include "app/language/session_language.h"

#include <libintl.h>

#include <QCoreApplication>
#include <clocale>

#include "view/translations.h"

namespace {

constexpr char kDomain[] = "veltor";

// gettext gives back the English text itself where its catalog has none.
class GettextTranslations final : public view::Translations {
  public:
    std::string_view Text(const char* english) const override {
        const char* translated = dgettext(kDomain, english);
        return translated != english ? translated : std::string_view{};
    }
    std::string_view Plural(const char* singular, const char* plural, int count) const override {
        const char* translated =
            dngettext(kDomain, singular, plural, static_cast<unsigned long>(count));
        return translated != singular && translated != plural ? translated : std::string_view{};
    }
};

}  // namespace

void UseSessionLanguage(const std::string& localeDir) {
    static const GettextTranslations translations;
    // Qt has set the whole locale from the session already; the catalogs are asked for
    // their texts in UTF-8, which Qt takes, whatever the locale's own encoding.
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(kDomain, localeDir.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    view::UseTranslations(&translations);
}

std::string InstalledLocaleDir() {
    return QCoreApplication::applicationDirPath().toStdString() + "/" VELTOR_LOCALE_FROM_PROGRAM;
}
