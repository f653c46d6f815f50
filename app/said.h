#pragma once

#include <QString>

#include "view/texts.h"

// A text of the program's table, as the toolkit takes it.
inline QString Said(view::Text text) {
    const std::string_view english = view::TextOf(text);
    return QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
}
