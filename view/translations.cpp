#include "view/translations.h"

#include <cstddef>

namespace view {

namespace {

const Translations* current = nullptr;

std::vector<std::string_view> Split(std::string_view line, char at) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(at, start);
        parts.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// "0,1,1,2": each a small whole number below `forms`; false for anything else.
bool FormIndices(std::string_view list, std::size_t forms, std::vector<int>& out) {
    for (std::string_view item : Split(list, ',')) {
        if (item.empty() || item.size() > 2) {
            return false;
        }
        int value = 0;
        for (char c : item) {
            if (c < '0' || c > '9') {
                return false;
            }
            value = value * 10 + (c - '0');
        }
        if (static_cast<std::size_t>(value) >= forms) {
            return false;
        }
        out.push_back(value);
    }
    return true;
}

}  // namespace

void UseTranslations(const Translations* translations) {
    current = translations;
}

const Translations* CurrentTranslations() {
    return current;
}

CatalogText::CatalogText(std::string_view text) {
    for (std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> fields = Split(line, '\t');
        if (fields.size() == 2 && !fields[0].empty() && !fields[1].empty()) {
            texts_.push_back({std::string(fields[0]), std::string(fields[1])});
        } else if (fields.size() >= 5 && !fields[0].empty() && !fields[1].empty()) {
            PluralForms entry{std::string(fields[0]), std::string(fields[1]), {}, {}};
            for (std::size_t i = 3; i < fields.size(); ++i) {
                entry.forms.emplace_back(fields[i]);
            }
            if (FormIndices(fields[2], entry.forms.size(), entry.formFor)) {
                plurals_.push_back(std::move(entry));
            }
        }
    }
}

const char* CatalogText::Text(const char* english) const {
    for (const Pair& p : texts_) {
        if (p.english == english) {
            return p.translation.c_str();
        }
    }
    return nullptr;
}

const char* CatalogText::Plural(const char* singular, const char* plural, int count) const {
    for (const PluralForms& p : plurals_) {
        if (p.singular == singular && p.plural == plural && count >= 0 &&
            static_cast<std::size_t>(count) < p.formFor.size()) {
            return p.forms[static_cast<std::size_t>(p.formFor[static_cast<std::size_t>(count)])]
                .c_str();
        }
    }
    return nullptr;
}

}  // namespace view
