// The web edition's first board in Firefox ESR against the floor page's, driven over WebDriver
// BiDi by puppeteer-core (the Firefox test's driver): ROUNDS first visits, each in a browser
// context of its own (no cache, no worker), taken in turn with the floor page's, then as
// many reloads of each, cache and worker kept. Prints one JSON line, the times in ms:
// {"first": [game, floor], "repeat": [game, floor]}.
//
//   node web_load_firefox.mjs GAME_ORIGIN FLOOR_ORIGIN ROUNDS
import puppeteer from "puppeteer-core";

const [game, floor, rounds] = process.argv.slice(2);
const browser = await puppeteer.launch({
  browser: "firefox",
  executablePath: process.env.FIREFOX || "/usr/bin/firefox-esr",
  headless: true,
  defaultViewport: null,
  args: ["--width=700", "--height=700"],
});

async function readyAt(page) {
  await page.waitForFunction(() => document.body && document.body.dataset.ready === "true",
                             { timeout: 20000 });
  return page.evaluate(() => Number(document.body.dataset.readyAt));
}

try {
  const first = [[], []];
  for (let round = 0; round <= Number(rounds); ++round) {
    for (const [i, origin] of [game, floor].entries()) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(origin + "/");
      const at = await readyAt(page);
      if (round > 0) first[i].push(at);  // the first round warms the browser up
      await context.close();
    }
  }
  const repeat = [[], []];
  const pages = [];
  for (const origin of [game, floor]) {
    const page = await (await browser.createBrowserContext()).newPage();
    await page.goto(origin + "/");
    await readyAt(page);
    pages.push(page);
  }
  for (let round = 0; round <= Number(rounds); ++round) {
    for (const [i, page] of pages.entries()) {
      await page.reload();
      const at = await readyAt(page);
      if (round > 0) repeat[i].push(at);
    }
  }
  console.log(JSON.stringify({ first, repeat }));
} finally {
  await browser.close();
}
