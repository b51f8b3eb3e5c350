// Lighthouse's performance score of the built site with its simulated
// throttling, steadier than a timed run on a shared machine: on its phone
// settings (slow 4G, a processor four times slower) at least 98, on its
// desktop settings 100. The simulation scales the main thread's tasks as they
// ran here, and other work on the machine only ever lengthens them: the best
// of a few runs is the page's own.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { serveSite } from "./browsers.mjs";
import { audit, settings } from "./lighthouse_audit.mjs";

const least = { phone: 0.98, desktop: 1 };
const runs = 3;

let site;
before(async () => {
  site = await serveSite();
});
after(() => site?.close());

for (const [setting, config] of settings) {
  test(`performance is at least ${least[setting] * 100} on the ${setting} setting`, { timeout: 140000 }, async (t) => {
    let best;
    for (let run = 0; run < runs && !(best?.scores.performance >= least[setting]); ++run) {
      const result = await audit(site.url, ["performance"], config);
      t.diagnostic(JSON.stringify({ scores: result.scores, failing: result.failing }));
      assert.equal(result.runtimeError, undefined, result.runtimeError?.message);
      if (!best || result.scores.performance > best.scores.performance) {
        best = result;
      }
    }
    assert.ok(best.scores.performance >= least[setting], `${best.scores.performance}: ${best.failing.join("; ")}`);
  });
}
