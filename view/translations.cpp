/*
 * Holds the pointer to the catalog in use and looks texts up in catalogs written as tab-separated
 * lines. After scans from the first line and hands back the fields behind the key; Text and Plural
 * pick from them, or answer empty when the shape differs. Views from a CatalogText point into its
 * string and must not outlive it.
 */
#include "view/translations.h"

#include <cstddef>
#include <utility>

namespace view {

namespace {

const Translations* current = nullptr;

// The field of `fields` (separated by `at`) numbered `index`, or empty.
std::string_view Field(std::string_view fields, char at, int index) {
    for (; index > 0; --index) {
        const std::size_t next = fields.find(at);
        if (next == std::string_view::npos) {
            return {};
        }
        fields.remove_prefix(next + 1);
    }
    return fields.substr(0, fields.find(at));
}

// "12" as 12; -1 for anything but a small whole number.
int SmallNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 2) {
        return -1;
    }
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return -1;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

void UseTranslations(const Translations* translations) {
    current = translations;
}

const Translations* CurrentTranslations() {
    return current;
}

CatalogText::CatalogText(std::string text) : text_(std::move(text)) {}

std::string_view CatalogText::After(std::string_view key) const {
    std::string_view rest(text_);
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // A last line without a newline is removed by its own size; one more would run past the
        // end.
        rest.remove_prefix(line.size() < rest.size() ? line.size() + 1 : line.size());
        // The strict size test keeps line[key.size()] in range, and the tab there stops a key from
        // matching a longer text that begins with it.
        if (line.size() > key.size() && line.substr(0, key.size()) == key &&
            line[key.size()] == '\t') {
            return line.substr(key.size() + 1);
        }
    }
    return {};
}

std::string_view CatalogText::Text(const char* english) const {
    const std::string_view fields = After(english);
    // A text's line has one field after the English; a pair's has three or more.
    return fields.find('\t') == std::string_view::npos ? fields : std::string_view{};
}

std::string_view CatalogText::Plural(const char* singular, const char* plural, int count) const {
    std::string_view fields = After(singular);
    const std::string_view pair(plural);
    if (fields.size() <= pair.size() || Field(fields, '\t', 0) != pair || count < 0) {
        return {};
    }
    fields.remove_prefix(pair.size() + 1);
    // With the fields "1,0,1", "link" and "links", count 0 picks form 1, so field 2, "links";
    // count 1 picks "link". A count past the list reads as empty, so -1 and no text.
    const int form = SmallNumber(Field(Field(fields, '\t', 0), ',', count));
    return form < 0 ? std::string_view{} : Field(fields, '\t', form + 1);
}

}  // namespace view
