// The page in Firefox ESR, driven over WebDriver BiDi by puppeteer-core: for each device
// pixel ratio given, loads the page, presses on position 12's crossing point, and prints one
// JSON line: the ratio, the scale the page chose, the canvas's pixels as a PNG data URL
// before the press, the owners after it, the canvas's geometry and the console's errors.
//
//   node firefox.mjs ORIGIN RATIO...
import puppeteer from "puppeteer-core";

const [origin, ...ratios] = process.argv.slice(2);
for (const ratio of ratios) {
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.FIREFOX || "/usr/bin/firefox-esr",
    headless: true,
    defaultViewport: null,
    args: ["--width=600", "--height=600"],
    extraPrefsFirefox: { "layout.css.devPixelsPerPx": String(ratio) },
  });
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on("console", (message) => {
      if (message.type() === "error") errors.push(message.text());
    });
    page.on("pageerror", (error) => errors.push(String(error)));
    await page.goto(origin + "/");
    await page.waitForFunction(() => document.body.dataset.ready === "true", { timeout: 20000 });
    const seen = await page.evaluate(() => {
      const board = document.getElementById("board");
      const box = board.getBoundingClientRect();
      return {
        devicePixelRatio: window.devicePixelRatio,
        scale: Number(document.body.dataset.scale),
        pixels: board.toDataURL("image/png"),
        width: board.width,
        css: box.width,
        left: box.left,
        top: box.top,
      };
    });
    const point = await page.evaluate(() => {
      const box = document.getElementById("board").getBoundingClientRect();
      return { x: box.left + 150.5 * box.width / 300, y: box.top + 90.5 * box.width / 300 };
    });
    await page.mouse.move(point.x, point.y);
    await page.mouse.down();
    await page.mouse.up();
    seen.owners = await page.evaluate(() => {
      const out = [];
      for (let n = 1; n <= 41; ++n) out.push(_veltor_owner(n));
      return out;
    });
    seen.ratio = Number(ratio);
    // Another ratio after load, as a zoom or another screen gives: the board drawn again.
    if (process.env.VELTOR_RATIO_AFTER && ratio === ratios[0]) {
      const before = seen.scale;
      await page.setViewport({ width: 600, height: 600,
                               deviceScaleFactor: Number(process.env.VELTOR_RATIO_AFTER) });
      await page.waitForFunction((s) => Number(document.body.dataset.scale) !== s,
                                 { timeout: 20000 }, before);
      seen.after = await page.evaluate(() => ({
        scale: Number(document.body.dataset.scale),
        pixels: document.getElementById("board").toDataURL("image/png"),
      }));
    }
    seen.errors = errors;
    console.log(JSON.stringify(seen));
  } finally {
    await browser.close();
  }
}
