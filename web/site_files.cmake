# The files of the page, as the build writes them into its folder; the service worker keeps
# them all (and the folder's own address, which serves index.html).
set(VELTOR_SITE_FILES index.html veltor.css veltor.js veltor.wasm veltor.svg veltor.webmanifest)
