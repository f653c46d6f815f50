#!/usr/bin/python3
"""Writes the page's catalog of each language, and its web manifest in that language.

    make_catalogs.py SITE_DIR PO_DIR LOCALE_DIR LANGUAGE...

Takes from PO_DIR/LANGUAGE.po the translations of the program's own texts (those from
view/texts.cpp; the desktop's entry and metadata are not the page's), and writes them as the
catalog text view::CatalogText reads, SITE_DIR/veltor-LANGUAGE.txt: a line a text,
"English<TAB>translation", and for the pair of singular and plural "singular<TAB>plural
<TAB>form for each count<TAB>form 0<TAB>form 1...". The form for each count the board can hold
(0 to 41) is the one gettext picks by the catalog's own rule, read from the compiled catalog
in LOCALE_DIR. SITE_DIR/veltor.webmanifest, whose description is the AppStream summary, is
written again as veltor-LANGUAGE.webmanifest with that summary's translation.
"""
import gettext
import json
import os
import sys

import polib

MOST_LINKS = 41  # every position the player's


def sound(text, what):
    if "\t" in text or "\n" in text:
        sys.exit(f"make_catalogs.py: {what} holds a tab or a line break: {text!r}")
    return text


def catalog(po, mo):
    rule = gettext.GNUTranslations(open(mo, "rb"))
    lines = []
    for entry in po.translated_entries():
        if not any(place == "view/texts.cpp" for place, _ in entry.occurrences):
            continue
        if entry.msgid_plural:
            forms = [entry.msgstr_plural[i] for i in sorted(entry.msgstr_plural)]
            picked = [forms.index(rule.ngettext(entry.msgid, entry.msgid_plural, n))
                      for n in range(MOST_LINKS + 1)]
            fields = [entry.msgid, entry.msgid_plural, ",".join(map(str, picked)), *forms]
        else:
            fields = [entry.msgid, entry.msgstr]
        lines.append("\t".join(sound(f, entry.msgid) for f in fields))
    return "".join(line + "\n" for line in lines)


def main():
    site, po_dir, locale_dir, *languages = sys.argv[1:]
    manifest = json.load(open(os.path.join(site, "veltor.webmanifest")))
    for language in languages:
        po = polib.pofile(os.path.join(po_dir, language + ".po"))
        mo = os.path.join(locale_dir, language, "LC_MESSAGES", "veltor.mo")
        with open(os.path.join(site, f"veltor-{language}.txt"), "w", encoding="utf-8") as f:
            f.write(catalog(po, mo))
        summary = po.find(manifest["description"])
        if summary is None or not summary.translated():
            sys.exit(f"make_catalogs.py: {language}.po has no translation of the manifest's "
                     f"description, {manifest['description']!r} (the AppStream summary)")
        translated = dict(manifest, lang=language, description=summary.msgstr)
        with open(os.path.join(site, f"veltor-{language}.webmanifest"), "w",
                  encoding="utf-8") as f:
            json.dump(translated, f, ensure_ascii=False, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
