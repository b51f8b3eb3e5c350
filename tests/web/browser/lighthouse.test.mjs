// Lighthouse's accessibility, best practices and SEO audits of the built site,
// as its phone (default) and desktop settings see it, run with Debian's
// Chromium.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { serveSite } from "./browsers.mjs";
import { audit, settings } from "./lighthouse_audit.mjs";

const categories = ["accessibility", "best-practices", "seo"];

let site;
before(async () => {
  site = await serveSite();
});
after(() => site?.close());

for (const [setting, config] of settings) {
  test(`every score is 100 on the ${setting} setting`, { timeout: 120000 }, async (t) => {
    const { scores, failing, runtimeError } = await audit(site.url, categories, config);
    t.diagnostic(JSON.stringify(scores));
    assert.equal(runtimeError, undefined, runtimeError?.message);
    assert.deepEqual(
      { scores, failing },
      { scores: Object.fromEntries(categories.map((name) => [name, 1])), failing: [] },
    );
  });
}
