// The page on a phone and in a narrow window: in Chromium's phone emulation
// with touch, and at 320 CSS px as a window zoomed to 400 % is, worked with
// taps and keys.
import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";

import { sharedSite } from "./browsers.mjs";

const screens = [
  {
    name: "a phone, 360 × 740",
    width: 360,
    height: 740,
    touch: true,
    rowsInFirstView: true,
    picture: "vintrel-phone.png",
  },
  { name: "a small phone, 320 × 568", width: 320, height: 568, touch: true },
  // Wide enough for the desktop window, but a finger points.
  { name: "a tablet, 800 × 1280", width: 800, height: 1280, touch: true, rowsInFirstView: true },
  { name: "a window zoomed to 400 %, 320 × 256", width: 320, height: 256, touch: false },
];

const shared = sharedSite();

async function openOn(screen) {
  const page = await (await shared()).browser.newPage();
  await page.emulate({
    userAgent: await (await shared()).browser.userAgent(),
    viewport: {
      width: screen.width,
      height: screen.height,
      isMobile: screen.touch,
      hasTouch: screen.touch,
      deviceScaleFactor: screen.touch ? 2 : 1,
    },
  });
  await page.goto((await shared()).url);
  await page.waitForSelector("body.ready");
  return page;
}

// What decides whether the page can be read and worked on this screen, as
// the page lays it out on first load.
function layout(page) {
  return page.evaluate(() => {
    const box = (element) => element.getBoundingClientRect();
    const editor = document.querySelector("#table input");
    const valueCells = [...document.querySelectorAll("#table tbody td:last-child")];
    const controls = [document.getElementById("calculate"), ...valueCells, editor, document.getElementById("help")];
    const links = [...document.querySelectorAll("footer a")];
    const rows = [...document.querySelectorAll("#table tbody tr")];
    const small = (element) => parseFloat(getComputedStyle(element).fontSize) < 12;
    const name = (element) => element.id || element.textContent.slice(0, 20) || element.tagName;
    return {
      scrollWidth: document.documentElement.scrollWidth,
      smallText: [...document.body.querySelectorAll("*")]
        .filter((element) => element.tagName !== "SCRIPT" && small(element))
        .map(name),
      editorFontSize: parseFloat(getComputedStyle(editor).fontSize),
      controlHeights: controls.map((element) => box(element).height),
      underTarget: [...controls, ...links]
        .filter((element) => box(element).width < 24 || box(element).height < 24)
        .map(name),
      offFirstView: [...rows, document.getElementById("calculate")]
        .filter((element) => box(element).top < 0 || box(element).bottom > innerHeight)
        .map(name),
    };
  });
}

for (const screen of screens) {
  test(`${screen.name}: no sideways scrolling, legible text, targets for a finger`, async () => {
    const page = await openOn(screen);
    const found = await layout(page);
    assert.ok(found.scrollWidth <= screen.width, `${found.scrollWidth} px wide`);
    assert.deepEqual(found.smallText, []);
    assert.ok(found.editorFontSize >= 16, `editor text ${found.editorFontSize} px`);
    assert.deepEqual(found.underTarget, []);
    if (screen.touch) {
      for (const height of found.controlHeights) {
        assert.ok(height >= 44, `a control ${height} px high: ${found.controlHeights}`);
      }
    }
    if (screen.rowsInFirstView) {
      assert.deepEqual(found.offFirstView, []);
    }
    if (screen.picture) {
      // One image pixel per CSS pixel: small enough for the README.
      const scale = 1 / page.viewport().deviceScaleFactor;
      await page.screenshot({
        path: path.join(process.env.VINTREL_WEB_SCREENSHOTS, screen.picture),
        clip: { x: 0, y: 0, width: screen.width, height: screen.height, scale },
      });
    }
    await page.close();
  });

  test(`${screen.name}: the button calculates, the tab order stays`, async () => {
    const page = await openOn(screen);
    const button = await page.$("#calculate");
    await button.scrollIntoView();
    const { x, y, width, height } = await button.boundingBox();
    if (screen.touch) {
      await page.touchscreen.tap(x + width / 2, y + height / 2);
    } else {
      await page.mouse.click(x + width / 2, y + height / 2);
    }
    const turns = await page.$eval("#table tbody tr:nth-child(6) td:nth-child(2)", (cell) => cell.textContent);
    assert.equal(turns, "3.92156862745098");

    await page.focus("#calculate");
    const order = [];
    for (let i = 0; i < 2; ++i) {
      await page.keyboard.press("Tab");
      order.push(await page.evaluate(() => document.activeElement.tagName + "#" + document.activeElement.id));
    }
    assert.deepEqual(order, ["INPUT#", "TEXTAREA#help"]);
    await page.close();
  });
}
