#pragma once

#include <string>
#include <string_view>

namespace view {

// The program's texts in the player's language: a catalog looked up by the English text, as
// gettext looks up a msgid. A front end gives the one it has (the desktop its gettext
// catalog, the page the catalog it fetched); without one every text is the program's own
// English.
class Translations {
  public:
    virtual ~Translations() = default;
    // The translation of `english`, or empty where the catalog has none.
    virtual std::string_view Text(const char* english) const = 0;
    // The form of the pair for `count`, by the catalog's own plural rule, or empty.
    virtual std::string_view Plural(const char* singular, const char* plural, int count) const = 0;
};

// The catalog the texts come from from now on; null gives the English again. It is kept, not
// copied, and must outlive its use.
void UseTranslations(const Translations* translations);
const Translations* CurrentTranslations();

// A catalog given as text, for a front end without gettext (the page). A line a text:
//   English<TAB>translation
// or a pair of singular and plural:
//   singular<TAB>plural<TAB>form for 0,form for 1,...<TAB>form 0<TAB>form 1[<TAB>form 2...]
// where the forms for each count the board can hold are indices of the forms that follow,
// as the catalog's plural rule chose them when the file was made. A text is looked up in the
// lines as they are; one a line of another shape gives, or a form that is not there, stays
// English.
class CatalogText final : public Translations {
  public:
    explicit CatalogText(std::string text);
    std::string_view Text(const char* english) const override;
    std::string_view Plural(const char* singular, const char* plural, int count) const override;

  private:
    // The fields after `key` on the line that begins with it and a tab, or empty.
    std::string_view After(std::string_view key) const;

    std::string text_;
};

}  // namespace view
