// From navigation to a page ready to calculate, against the same page whose
// core is missing (its script notices that as soon as the core would have been
// there), each in a fresh browser context, the runs interleaved; the medians
// and their ratio.
//   VINTREL_WEB_SITE=… VINTREL_WEB_NODE_MODULES=… node startup_bench.mjs [RUNS]
import { launchBrowser, serveSite } from "../../tests/web/browser/browsers.mjs";

const runs = Number(process.argv[2] ?? 20);

// Milliseconds from the navigation's start until `selector` matches, taken in
// the page the moment it does: polling from here would add the tool's own
// delays, which are longer than the page's start.
async function timeTo(browser, url, selector) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument((watched) => {
    new MutationObserver((_, observer) => {
      if (document.querySelector(watched)) {
        performance.mark("matched");
        observer.disconnect();
      }
    }).observe(document, { subtree: true, childList: true, attributes: true });
  }, selector);
  await page.goto(url, { waitUntil: "domcontentloaded" });
  await page.waitForSelector(selector);
  const elapsed = await page.evaluate(() => performance.getEntriesByName("matched")[0].startTime);
  await context.close();
  return elapsed;
}

const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];

const chromium = await launchBrowser();
const full = await serveSite();
const bare = await serveSite(["vintrel-core.js", "vintrel-core.wasm"]);
const withCore = [];
const withoutCore = [];
for (let i = 0; i < runs; ++i) {
  withoutCore.push(await timeTo(chromium.browser, bare.url, "#load-failure:not([hidden])"));
  withCore.push(await timeTo(chromium.browser, full.url, "body.ready"));
}
full.close();
bare.close();
await chromium.close();
const ready = median(withCore);
const without = median(withoutCore);
console.log(`page ready to calculate, answering input (inert until then): ${ready.toFixed(1)} ms; the same page without its core: ${without.toFixed(1)} ms`);
console.log(`ratio: ${(ready / without).toFixed(2)} (goal: at most 1.1; median of ${runs} runs each)`);
