# The files of the page, as the build writes them into its folder; the service worker keeps
# them all (and the folder's own address, which serves index.html).
set(VELTOR_SITE_FILES index.html veltor.css veltor.js veltor.wasm veltor.svg veltor.webmanifest
    veltor-180.png veltor-192.png veltor-512.png veltor-maskable.png)
# Those the page itself loads before its board shows: the worker keeps them as it installs,
# from what the page has just fetched; the others when they are first asked for.
set(VELTOR_PAGE_FILES index.html veltor.css veltor.js veltor.wasm veltor.svg)
# Each language's catalog and manifest, of which a page loads the one of its player's
# language, and the worker keeps it once asked for.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../po/LINGUAS VELTOR_WEB_LANGUAGES REGEX "^[^#]")
foreach(language IN LISTS VELTOR_WEB_LANGUAGES)
    list(APPEND VELTOR_SITE_FILES veltor-${language}.txt veltor-${language}.webmanifest)
endforeach()
