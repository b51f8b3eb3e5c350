// The page over the core in WebAssembly: the table's rules, the calculation
// and the error texts are all the core's and the shell's; this file only
// shows what they decide.
"use strict";

const tableElement = document.getElementById("table");
const button = document.getElementById("calculate");
const announcement = document.getElementById("announcement");
const errorBox = document.getElementById("error-box");
const client = document.querySelector(".client");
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
  errorBox.addEventListener(
    "close",
    () => {
      // The close event comes a task later: a key pressed before it may have
      // moved the focus on already, and it stays there.
      if (document.activeElement === document.body || errorBox.contains(document.activeElement)) {
        returnTo?.focus();
      }
      setTimeout(() => errorBox.classList.remove("closing"), 0);
    },
    { once: true },
  );
  errorBox.showModal();
  document.getElementById("error-ok").focus();
}

// The closed box stays in the document, unseen, until the focus is back where
// it was: a screen reader that loses the object it was on would read what lay
// beside it rather than the control the focus returns to.
function closeErrorBox() {
  errorBox.classList.add("closing");
  errorBox.close();
}

document.getElementById("error-ok").addEventListener("click", closeErrorBox);
errorBox.addEventListener("keydown", (event) => {
  if (event.key === "Escape") {
    event.preventDefault();
    closeErrorBox();
  }
});

// The page's path as the user reads it; a malformed escape is left as it is.
function pagePath() {
  try {
    return decodeURIComponent(location.pathname);
  } catch {
    return location.pathname;
  }
}

function newEditor(name) {
  const editor = document.createElement("input");
  editor.type = "text";
  editor.spellcheck = false;
  editor.setAttribute("aria-label", name);
  return editor;
}

// The table over the core's form: the view the form calls back
// (web/web_form.h), the one editor it moves from row to row, and the form.
function createTable(core, caption) {
  // Numbered as the core numbers them: the title row is row 0.
  const rows = tableElement.rows;
  const table = {
    // An editor out of the table holds the text until the first move.
    editor: newEditor(""),
    valueCell: (row) => rows[row].cells[valueColumn],
    showValue(row) {
      table.valueCell(row).textContent = table.form.cells(valueColumn, row);
    },
  };
  const view = {
    load: (text) => loadEditor(table.editor, text),
    move: (row) => moveEditor(table, row),
    changed(row) {
      if (row > 0 && row !== table.form.currentRow()) {
        table.showValue(row);
      }
    },
    editorText: () => table.editor.value,
    showError: (text) => showError(text, caption),
  };
  table.form = new core.WebForm(view);
  return table;
}

function loadEditor(editor, text) {
  editor.value = text;
  // Not select(), which would also take the focus: a calculation that reloads
  // row 6 leaves it where it was.
  editor.setSelectionRange(0, editor.value.length);
}

// Each row gets an editor of its own, as a screen reader finds it in the
// desktop window. The session loads the row's text before it moves, into the
// editor the row leaves: the new editor takes it from there, and the focus
// goes straight to it.
function moveEditor(table, row) {
  const left = table.editor;
  table.editor = newEditor(table.form.cells(0, row));
  loadEditor(table.editor, left.value);
  table.valueCell(row).replaceChildren(table.editor);
  if (document.activeElement === left) {
    table.editor.focus();
  }
  if (left.isConnected) {
    retireEditor(left, table.form);
  }
}

// The editor a row leaves goes a task later: Chromium reports a removal ahead
// of a focus change in the same update, and Orca, losing the object it was
// on, would read the row beside the one left before the one moved to. Until
// then it shows its own row's text again, from the frame the move is painted
// in, and is out of the tab order: a Tab pressed before it goes must not land
// on it.
function retireEditor(left, form) {
  const row = left.closest("tr").sectionRowIndex + 1;
  left.tabIndex = -1;
  left.value = form.cells(valueColumn, row);
  setTimeout(() => left.replaceWith(form.cells(valueColumn, row)), 0);
}

// The captions, the keys and the values of the form description, as the
// table's rules keep them; then the editor onto the current row.
function fillTable(table, data) {
  const { form } = table;
  form.setTitleCaptions(data.captions);
  form.setStrings(data.lines);
  const headers = tableElement.tHead.rows[0].cells;
  for (let column = 0; column < headers.length; ++column) {
    headers[column].textContent = form.cells(column, 0);
  }
  const rows = tableElement.rows;
  for (let row = 1; row < rows.length; ++row) {
    rows[row].cells[0].textContent = form.cells(0, row);
    table.showValue(row);
  }
  moveEditor(table, form.currentRow());
  form.reload();
}

// The editor is new on each row: its keys and text are heard on the table.
function listenToKeys(table) {
  tableElement.addEventListener("keydown", (event) => {
    if (!table.form.pressKey(event.key, event.ctrlKey)) {
      event.preventDefault();
    }
  });
  tableElement.addEventListener("input", () => table.form.storeEditorText(table.editor.value));
}

// A click, a tap or a pen on a cell: the editor session says what becomes
// current, and the table's editor takes the focus as a desktop table's does.
// Pressed outside the editor, the focus must not pass through the page first.
function listenToPointer(table) {
  tableElement.addEventListener("mousedown", (event) => {
    if (event.target !== table.editor) {
      event.preventDefault();
    }
  });
  tableElement.addEventListener("click", (event) => {
    const cell = event.target.closest("td, th");
    if (!cell) {
      return;
    }
    const onEditor = event.target === table.editor;
    table.form.clickCell(cell.cellIndex, cell.parentElement.rowIndex);
    if (!onEditor) {
      table.editor.focus();
    }
  });
  tableElement.addEventListener(
    "wheel",
    (event) => {
      event.preventDefault();
      // A wheel turned away from the user scrolls up: a positive angle.
      table.form.turnWheel(-Math.sign(event.deltaY) * 120);
    },
    { passive: false },
  );
}

// Reading the language's number format costs tens of milliseconds on a new
// page, while the browser loads its locale data, and only a calculation needs
// the separator: it is read once the page is idle, or by a calculation that
// comes first, and again after the language changes. Gives the function that
// reads it when it is not known.
function separatorReader(core) {
  let separatorRead = false;
  function readSeparator() {
    if (!separatorRead) {
      core.setDecimalSeparatorSetting(decimalSeparatorSetting());
      separatorRead = true;
    }
  }
  (window.requestIdleCallback ?? setTimeout)(readSeparator);
  window.addEventListener("languagechange", () => {
    separatorRead = false;
  });
  return readSeparator;
}

function listenToButton(form, readSeparator) {
  button.addEventListener("click", () => {
    readSeparator();
    if (form.calculate()) {
      // Emptied first, so that the same count is announced again.
      announcement.textContent = "";
      announcement.textContent = form.turnCountAnnouncement();
    }
  });
}

// Until now the form was inert: nothing the user did could be lost.
function markReady() {
  client.inert = false;
  client.removeAttribute("aria-busy");
  button.focus();
  document.body.classList.add("ready");
}

function start(core) {
  const table = createTable(core, core.applicationTitle(pagePath()));
  fillTable(table, JSON.parse(document.getElementById("form-data").textContent));
  listenToKeys(table);
  listenToPointer(table);
  listenToButton(table.form, separatorReader(core));
  markReady();
  keepForOffline();
}

// Offline use is a bonus: a page that cannot register it works as before.
// Registered once the page is ready: starting the worker and fetching every
// file for it would otherwise compete with the page's own start. The worker's
// script is never taken from the HTTP cache, so that a new build is found as
// soon as it is served.
function keepForOffline() {
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("service-worker.js", { updateViaCache: "none" }).catch(() => {});
  }
}

// A browser that loads no WebAssembly from a file fails when the page was
// opened from one: the page then says how to serve it instead.
function failed(reason) {
  const fromFile = location.protocol === "file:";
  document.getElementById("load-failure-reason").textContent = String(reason);
  document.getElementById(fromFile ? "served-only" : "load-failure").hidden = false;
  document.querySelector(".window").hidden = true;
}

// Ready once the form's font is in too, so that nothing moves once the page
// takes input: a finger aimed at a cell would land beside it. Without the font
// the system's serves.
const fontLoaded = document.fonts.load("16px 'Vintrel Liberation Sans'", "Аa").catch(() => {});

if (typeof createVintrelCore === "function") {
  Promise.all([createVintrelCore(), fontLoaded])
    .then(([core]) => start(core))
    .catch(failed);
} else {
  failed("нет файла vintrel-core.js");
}
