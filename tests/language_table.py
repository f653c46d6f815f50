"""The table of what a player reads and hears in each language (tests/languages.txt), read
for the tests of the desktop's and the page's languages: {(language, what): text}."""


def read(path):
    rows = {}
    for line in open(path, encoding="utf-8"):
        fields = line.rstrip("\n").split("\t")
        if len(fields) == 3 and not line.startswith("#"):
            rows[(fields[0], fields[1])] = fields[2]
    return rows
