// The page over the core in WebAssembly: the table's rules, the calculation
// and the error texts are all the core's and the shell's; this file only
// shows what they decide.
"use strict";

const grid = document.getElementById("grid");
const button = document.getElementById("calculate");
const announcement = document.getElementById("announcement");
const errorBox = document.getElementById("error-box");
const valueColumn = 1;

// The decimal separator of the page's language, through the core's rule for a
// regional setting.
function decimalSeparatorSetting() {
  const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === "decimal");
  return part ? part.value : "";
}

function showError(text, caption) {
  const returnTo = document.activeElement;
  document.getElementById("error-caption").textContent = caption;
  document.getElementById("error-text").textContent = text;
  errorBox.addEventListener("close", () => returnTo && returnTo.focus(), { once: true });
  errorBox.showModal();
  document.getElementById("error-ok").focus();
}

document.getElementById("error-ok").addEventListener("click", () => errorBox.close());

// The page's path as the user reads it; a malformed escape is left as it is.
function pagePath() {
  try {
    return decodeURIComponent(location.pathname);
  } catch {
    return location.pathname;
  }
}

function start(core) {
  const caption = core.applicationTitle(pagePath());
  const rows = grid.tBodies[0].rows;
  const editor = document.createElement("input");
  editor.type = "text";
  editor.spellcheck = false;
  const view = {
    load(text) {
      editor.value = text;
      editor.select();
    },
    move(row) {
      const left = editor.parentElement;
      // Moving an element in the document takes the focus from it.
      const focused = document.activeElement === editor;
      rows[row - 1].cells[valueColumn].replaceChildren(editor);
      editor.setAttribute("aria-label", form.cells(0, row));
      if (focused) {
        editor.focus();
      }
      if (left) {
        showValue(left.parentElement.sectionRowIndex + 1);
      }
    },
    changed(row) {
      if (row > 0 && row !== form.currentRow()) {
        showValue(row);
      }
    },
    editorText() {
      return editor.value;
    },
    showError(text) {
      showError(text, caption);
    },
  };
  const form = new core.WebForm(view);

  function showValue(row) {
    rows[row - 1].cells[valueColumn].textContent = form.cells(valueColumn, row);
  }

  const data = JSON.parse(document.getElementById("form-data").textContent);
  form.setTitleCaptions(data.captions);
  form.setStrings(data.lines);
  const headers = grid.tHead.rows[0].cells;
  for (let column = 0; column < headers.length; ++column) {
    headers[column].textContent = form.cells(column, 0);
  }
  for (let row = 1; row <= rows.length; ++row) {
    rows[row - 1].cells[0].textContent = form.cells(0, row);
    showValue(row);
  }
  view.move(form.currentRow());
  form.reload();

  editor.addEventListener("keydown", (event) => {
    if (!form.pressKey(event.key, event.ctrlKey)) {
      event.preventDefault();
    }
  });
  editor.addEventListener("input", () => form.storeEditorText(editor.value));
  grid.addEventListener(
    "wheel",
    (event) => {
      event.preventDefault();
      // A wheel turned away from the user scrolls up: a positive angle.
      form.turnWheel(-Math.sign(event.deltaY) * 120);
    },
    { passive: false },
  );
  button.addEventListener("click", () => {
    if (form.calculate()) {
      // Emptied first, so that the same count is announced again.
      announcement.textContent = "";
      announcement.textContent = form.turnCountAnnouncement();
    }
  });

  const useSeparator = () => core.setDecimalSeparatorSetting(decimalSeparatorSetting());
  useSeparator();
  window.addEventListener("languagechange", useSeparator);
  button.focus();
  document.body.classList.add("ready");
}

function failed(reason) {
  const message = document.getElementById("load-failure");
  message.textContent = `Vintrel could not be loaded: ${reason}`;
  message.hidden = false;
  document.querySelector(".window").hidden = true;
}

// Offline use is a bonus: a page that cannot register it works as before.
// The worker's script is never taken from the HTTP cache, so that a new build
// is found as soon as it is served.
if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("service-worker.js", { updateViaCache: "none" }).catch(() => {});
}

if (typeof createVintrelCore === "function") {
  createVintrelCore().then(start).catch(failed);
} else {
  failed("vintrel-core.js is missing");
}
