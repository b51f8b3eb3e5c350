// The page under its own content security policy: it works with nothing
// refused, and what the policy is there to stop is refused.
import assert from "node:assert/strict";
import { test } from "node:test";

import { sharedSite } from "./browsers.mjs";

const shared = sharedSite();

// A page that records, from its first script on, every violation of the
// policy, and every error the browser logs.
async function openWatched() {
  const page = await (await shared()).browser.newPage();
  await page.setViewport({ width: 640, height: 720 });
  const errors = [];
  page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  page.on("pageerror", (error) => errors.push(error.message));
  await page.evaluateOnNewDocument(() => {
    window.violations = [];
    document.addEventListener("securitypolicyviolation", (event) =>
      window.violations.push(`${event.effectiveDirective} ${event.blockedURI}`),
    );
  });
  await page.goto((await shared()).url);
  // A refusal can keep the page from ever being ready: it is shown then.
  await page.waitForFunction(() => document.body.classList.contains("ready") || window.violations.length > 0);
  return { page, errors };
}

test("the page starts, keeps itself for offline use and calculates with nothing refused", async () => {
  const { page, errors } = await openWatched();
  assert.deepEqual(await page.evaluate(() => window.violations), []);
  await page.evaluate(() => Promise.all([navigator.serviceWorker.ready, document.fonts.ready]).then(() => undefined));
  await page.keyboard.press("Enter");
  const turns = await page.$eval("#table tbody tr:nth-child(6) td:nth-child(2)", (cell) => cell.textContent);
  assert.equal(turns, "3.92156862745098");
  assert.deepEqual(await page.evaluate(() => window.violations), []);
  assert.deepEqual(errors, []);
  await page.close();
});

// (Code that DevTools runs is not under the policy: eval is left to the start
// above, where the core would need it.)
test("an inline script and a style attribute are refused", async () => {
  const { page } = await openWatched();
  const ran = await page.evaluate(() => {
    const script = document.createElement("script");
    script.textContent = "window.inlineRan = true;";
    document.body.append(script);
    document.body.setAttribute("style", "background: red");
    return { inline: window.inlineRan === true, background: getComputedStyle(document.body).backgroundColor };
  });
  assert.deepEqual(ran, { inline: false, background: "rgb(255, 255, 255)" });
  await page.waitForFunction(() => window.violations.length === 2);
  assert.deepEqual((await page.evaluate(() => window.violations)).sort(), [
    "script-src-elem inline",
    "style-src-attr inline",
  ]);
  await page.close();
});
