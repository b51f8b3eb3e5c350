// What a screen reader is told, from Chromium's accessibility tree.
import assert from "node:assert/strict";
import { test } from "node:test";

import { chromiumOnly, sharedPage } from "./browsers.mjs";

const open = sharedPage();
const treeOverCdp = { skip: chromiumOnly("reads the accessibility tree over CDP") };

async function accessibilityTree(page) {
  const session = await page.createCDPSession();
  const { nodes } = await session.send("Accessibility.getFullAXTree");
  await session.detach();
  const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
  // The document itself counts as focused too; the control with the focus is
  // the one that matters.
  return nodes
    .filter((node) => !node.ignored && node.role?.value !== "RootWebArea")
    .map((node) => ({
      role: node.role?.value,
      name: node.name?.value ?? "",
      focused: property(node, "focused") === true,
      live: property(node, "live"),
      id: node.nodeId,
      children: node.childIds ?? [],
      text: node.role?.value === "StaticText" ? node.name?.value : undefined,
    }));
}

// The text of a node's subtree, as a screen reader reads a live region.
function textUnder(tree, node) {
  const byId = new Map(tree.map((n) => [n.id, n]));
  const walk = (n) => (n.text ?? "") + n.children.map((id) => (byId.has(id) ? walk(byId.get(id)) : "")).join("");
  return walk(node);
}

test("the grid and its editor, named after the row's key as the editor moves", treeOverCdp, async () => {
  const page = await open();
  let tree = await accessibilityTree(page);
  const grids = tree.filter((node) => node.role === "grid");
  assert.deepEqual(grids.map((node) => node.name), ["Параметры"]);
  assert.deepEqual(tree.filter((node) => node.focused).map((node) => [node.role, node.name]), [["button", "Считать"]]);
  assert.deepEqual(
    tree.filter((node) => node.role === "columnheader").map((node) => node.name),
    ["Параметр", "Значение"],
  );

  await page.keyboard.press("Tab");
  for (const [key, name] of [
    [null, "Рабочая частота, кГц"],
    ["ArrowDown", "Сечение магнитопровода (Ae), мм^2"],
    ["PageDown", "Количество витков"],
  ]) {
    if (key) await page.keyboard.press(key);
    tree = await accessibilityTree(page);
    assert.deepEqual(tree.filter((node) => node.focused).map((node) => [node.role, node.name]), [["textbox", name]]);
  }
  await page.close();
});

test("a calculation is announced politely, the focus staying on the button", treeOverCdp, async () => {
  const page = await open();
  await page.keyboard.press("Enter");
  const tree = await accessibilityTree(page);
  const regions = tree.filter((node) => node.live === "polite");
  assert.equal(regions.length, 1);
  assert.equal(textUnder(tree, regions[0]), "Количество витков: 3.92156862745098");
  assert.deepEqual(tree.filter((node) => node.focused).map((node) => node.role), ["button"]);
  await page.close();
});

test("the error box is an alert dialog named by its caption", treeOverCdp, async () => {
  const page = await open();
  await page.keyboard.press("Tab");
  await page.keyboard.press("Backspace");
  await page.click("#calculate");
  await page.waitForSelector("#error-box[open]");
  const tree = await accessibilityTree(page);
  const dialogs = tree.filter((node) => node.role === "alertdialog");
  assert.deepEqual(dialogs.map((node) => node.name), ["vintrel"]);
  assert.equal(textUnder(tree, dialogs[0]).includes("'' is not a valid floating point value."), true);
  assert.deepEqual(tree.filter((node) => node.focused).map((node) => [node.role, node.name]), [["button", "OK"]]);
  await page.close();
});
