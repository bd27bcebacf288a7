// The pages in headless chromium, opened from the folder (file://) and over
// HTTP: every control's box against the layout table, the canvas against
// the native raster after a seeded run, a field's fallback and its message,
// the about box's timer, F5, and no request outside the site.
//   node browser_test.js <repository root>
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(process.argv[2] || path.join(__dirname, "../.."));
const site = path.join(root, "build-web/site");
const results = { passed: 0, failed: 0 };

function check(name, ok, detail) {
  if (ok) {
    ++results.passed;
    console.log(`PASS ${name}`);
  } else {
    ++results.failed;
    console.log(`FAIL ${name}${detail ? `: ${detail}` : ""}`);
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A static server of the site folder alone.
function serve() {
  const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css" };
  const server = http.createServer((request, response) => {
    const file = path.join(site, decodeURIComponent(new URL(request.url, "http://x").pathname));
    if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// What the native core shows after the same seeded clicks.
function nativePlotHashes(program, seed, script) {
  const file = path.join(os.tmpdir(), `web-test-${process.pid}.txt`);
  fs.writeFileSync(file, script);
  const text = execFileSync(path.join(root, "build/bin/replay"), [program, seed, file], { encoding: "utf8" });
  fs.unlinkSync(file);
  const after = text.slice(text.lastIndexOf("> "));
  return [...after.matchAll(/^plot \d+ ([0-9a-f]{16})$/gm)].map((m) => m[1]);
}

// The CSV the native core writes after the same seeded clicks.
function nativeCsv(program, seed, script) {
  const file = path.join(os.tmpdir(), `web-test-${process.pid}.txt`);
  fs.writeFileSync(file, script);
  const text = execFileSync(path.join(root, "build/bin/replay"), [program, seed, file], { encoding: "utf8" });
  fs.unlinkSync(file);
  return text.slice(text.lastIndexOf("\ncsv\n") + 5);
}

// Downloads land in a folder of their own; each test takes the one new file.
class Downloads {
  constructor(page) {
    this.folder = fs.mkdtempSync(path.join(os.tmpdir(), "web-test-downloads-"));
    this.page = page;
  }
  async allow() {
    const session = await this.page.target().createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: this.folder });
  }
  // The next finished download after `start()`: its name and bytes.
  async take(timeout = 5000) {
    const deadline = Date.now() + timeout;
    while (Date.now() < deadline) {
      const done = fs.readdirSync(this.folder).filter((name) => !name.endsWith(".crdownload"));
      if (done.length > 0) {
        const file = path.join(this.folder, done[0]);
        await sleep(50);
        const bytes = fs.readFileSync(file);
        fs.unlinkSync(file);
        return { name: done[0], bytes };
      }
      await sleep(50);
    }
    return { name: "", bytes: Buffer.alloc(0) };
  }
  remove() {
    fs.rmSync(this.folder, { recursive: true, force: true });
  }
}

// How many pixels of the PNG differ from the core's rasters placed side by
// side (plots `from` on), and its size; -1 when it does not decode.
async function pngAgainstRasters(page, png, plots) {
  return page.evaluate(async (base64, plots) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    try { await image.decode(); } catch { return { wrong: -1, width: 0, height: 0 }; }
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const got = context.getImageData(0, 0, image.width, image.height).data;
    const program = window.demoPage.program;
    const side = 300;
    let wrong = 0;
    if (image.width !== side * plots.length || image.height !== side) return { wrong: -1, width: image.width, height: image.height };
    plots.forEach((plot, n) => {
      const raster = program.plotPixels(plot);
      for (let y = 0; y < side; ++y) {
        for (let x = 0; x < side; ++x) {
          const v = raster[y * side + x];
          const at = 4 * (y * image.width + n * side + x);
          if (got[at] !== (v & 255) || got[at + 1] !== ((v >> 8) & 255) || got[at + 2] !== ((v >> 16) & 255) ||
              got[at + 3] !== 255) ++wrong;
        }
      }
    });
    return { wrong, width: image.width, height: image.height };
  }, png.toString("base64"), plots);
}

async function menuState(page) {
  return page.evaluate(() => {
    const menu = document.querySelector(".plot-menu");
    if (!menu) return null;
    return {
      label: menu.getAttribute("aria-label"),
      role: menu.getAttribute("role"),
      items: [...menu.querySelectorAll(".item")].map((item) => item.firstChild.textContent),
      keys: [...menu.querySelectorAll(".item")].map((item) => item.getAttribute("aria-keyshortcuts") || ""),
      focused: document.activeElement?.classList.contains("item") ? document.activeElement.firstChild.textContent : "",
      safe: menu.querySelector("[role=menuitemcheckbox]")?.getAttribute("aria-checked"),
    };
  });
}

async function chooseItem(page, text) {
  await page.evaluate((text) => {
    [...document.querySelectorAll(".plot-menu .item")].find((item) => item.firstChild.textContent === text).click();
  }, text);
}

// The canvas's pixels hashed as the core hashes its raster (FNV-1a over the
// bytes R, G, B, 0 of each pixel).
async function canvasHashes(page) {
  return page.evaluate(() => {
    return [...document.querySelectorAll("canvas.plot")].map((canvas) => {
      const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      let hash = 0xcbf29ce484222325n;
      const prime = 0x100000001b3n;
      const mask = (1n << 64n) - 1n;
      for (let i = 0; i < data.length; i += 4) {
        for (const byte of [data[i], data[i + 1], data[i + 2], 0]) {
          hash = ((hash ^ BigInt(byte)) * prime) & mask;
        }
      }
      return hash.toString(16).padStart(16, "0");
    });
  });
}

// Each control's box, relative to the client area (a plot's to its panel),
// against the table; a width of 0 (as wide as its text) is not compared.
async function layoutMismatches(page, program) {
  return page.evaluate((name) => {
    const table = SITE_DATA.windows[name];
    const origin = (element) => element.getBoundingClientRect();
    const client = origin(document.getElementById("client"));
    const wrong = [];
    for (const c of table.controls) {
      const element = document.getElementById(c.name);
      if (!element) {
        wrong.push(`${c.name} missing`);
        continue;
      }
      const box = origin(element);
      const base = c.parent ? origin(document.getElementById(c.parent)) : client;
      const got = [box.left - base.left, box.top - base.top, box.width, box.height];
      const want = [c.left, c.top, c.width || got[2], c.height];
      if (got.some((v, i) => Math.abs(v - want[i]) > 0.01)) wrong.push(`${c.name} ${got} != ${want}`);
    }
    if (client.width !== table.width || client.height !== table.height) wrong.push("client area");
    if (document.title !== table.caption) wrong.push(`title ${document.title}`);
    return wrong;
  }, program);
}

async function open(page, base, file, query) {
  await page.goto(`${base}/${file}.html${query}`);
  await page.waitForSelector("body[data-ready]", { timeout: 10000 });
}

async function closeAbout(page) {
  await page.click("#InfoForm-btnClose");
  await page.waitForSelector("#InfoForm", { hidden: true, timeout: 2000 });
}

async function testPages(page, base, how) {
  for (const [file, seed] of [["tarsil", "7"], ["wendor", "11"], ["mureth", "5"]]) {
    const program = file[0].toUpperCase() + file.slice(1);
    const started = Date.now();
    await open(page, base, file, `?seed=${seed}`);
    const shown = Date.now() - started;
    check(`${how} ${program}: about box at start-up`, (await page.$("#InfoForm")) !== null);
    await closeAbout(page);
    const wrong = await layoutMismatches(page, program);
    check(`${how} ${program}: every control where the layout table puts it`, wrong.length === 0, wrong.join("; "));
    await page.keyboard.press("F5");
    await sleep(50);
    const want = nativePlotHashes(program, seed, "act run\n");
    const got = await canvasHashes(page);
    check(`${how} ${program}: canvas pixels after a seeded run are the native raster's`,
      JSON.stringify(got) === JSON.stringify(want), `${got} != ${want}`);
    console.log(`  (${how} ${program}: window ready ${shown} ms after opening)`);
  }
}

async function testBehaviour(page, base) {
  await open(page, base, "tarsil", "?seed=7");
  // The about box closes by itself three seconds after it opened.
  await sleep(2500);
  check("about box still open after 2.5 s", (await page.$("#InfoForm")) !== null);
  await sleep(1000);
  check("about box closed by its timer after 3.5 s", (await page.$("#InfoForm")) === null);

  // F5 runs instead of reloading the page.
  await page.evaluate(() => { window.notReloaded = true; });
  await page.keyboard.press("F5");
  await sleep(100);
  const afterF5 = await page.evaluate(() => ({
    kept: window.notReloaded === true,
    memo: document.getElementById("Memo1").value,
  }));
  check("F5 runs and does not reload", afterF5.kept && afterF5.memo.startsWith("Wejście: A"), afterF5.memo);

  // A bad learning rate: the message, the program's title, the fallback.
  await page.$eval("#edtEta", (input) => { input.value = "abc"; });
  await page.focus("#edtEta");
  await page.keyboard.press("Enter");
  await page.waitForSelector(".message", { timeout: 2000 });
  const box = await page.evaluate(() => ({
    title: document.querySelector(".message .title-bar").textContent,
    text: document.querySelector(".message p").textContent,
    field: document.getElementById("edtEta").value,
    buttons: document.querySelectorAll(".message button").length,
  }));
  check("a bad field shows its message with the program's title and one OK",
    box.title === "Tarsil" && box.text === "Wprowadzony ciąg znaków nie jest liczbą typu float .." && box.buttons === 1,
    JSON.stringify(box));
  check("the field shows its fallback text", box.field === "0.1", box.field);
  await page.keyboard.press("F5");  // the window takes no keys while a box is up
  await page.click(".message button.ok");
  check("OK closes the message", (await page.$(".message")) === null);

  // F1 opens the about box again, Alt+N resets.
  await page.keyboard.press("F1");
  check("F1 opens the about box", (await page.$("#InfoForm")) !== null);
  await closeAbout(page);
}

// A run far too long to wait for: after about a second the box, the page
// still answering meanwhile, and Przerwij ends the run as a whole run ends.
// The totals are the desktop's (its window tests expect the same lines).
const longRuns = [
  { file: "tarsil", field: "edtNLoop", unit: "Próbki: ", total: " z 2147483647" },
  { file: "wendor", field: "edtEpoch", unit: "Kroki: ", total: " z 2147483649" },
  { file: "mureth", field: "edtNLoop", unit: "Próbki: ", total: " z 21474836480" },
];

async function testLongRuns(page, base) {
  for (const run of longRuns) {
    await open(page, base, run.file, "?seed=3");
    await closeAbout(page);
    await page.$eval(`#${run.field}`, (input) => { input.value = "2147483647"; });
    await page.evaluate(() => {
      window.ticks = [];
      window.ticksFrom = performance.now();
      window.ticker = setInterval(() => window.ticks.push(performance.now()), 50);
    });
    // Objaśnienia open through the run: their figures follow it.
    await page.focus(`#${run.field}`);
    await page.keyboard.down("Shift");
    await page.keyboard.press("F1");
    await page.keyboard.up("Shift");
    const figureRows = () => page.$$eval("#Explanations .figures tr",
      (rows) => rows.map((row) => `${row.cells[0].textContent}=${row.cells[1].textContent}`).join("|"));
    const figuresAtStart = await figureRows();
    const plotsAtStart = await canvasHashes(page);
    const started = Date.now();
    await page.keyboard.press("F5");
    await page.waitForSelector("#RunProgress", { timeout: 5000 }).catch(() => {});
    const after = Date.now() - started;
    check(`${run.file}: the progress box appears after about a second (${after} ms)`, after >= 900 && after < 2500);
    await sleep(1500);
    const box = await page.evaluate(() => {
      const gaps = window.ticks.slice(1).map((t, i) => t - window.ticks[i]);
      // The first second is spent as the desktop spends it, on the run alone.
      const late = gaps.filter((g, i) => window.ticks[i] - window.ticksFrom > 1300);
      return {
        line: document.querySelector("#RunProgress p")?.textContent ?? "",
        button: document.querySelector("#RunProgress button")?.textContent ?? "",
        bar: document.querySelector("#RunProgress progress") !== null,
        role: document.querySelector("#RunProgress")?.getAttribute("role"),
        worstGap: Math.max(0, ...late),
        inert: document.querySelector(".window").inert,
        // The buttons whose pictures show the disabled look.
        disabled: Object.values(SITE_DATA.windows).find((w) => w.caption === document.title).controls
          .filter((c) => c.kind === "button" && document.querySelector(`#${c.name} img`).src === SITE_DATA.pictures[`${c.picture}Disabled`])
          .map((c) => c.name),
      };
    });
    check(`${run.file}: the box shows the core's line, a bar and Przerwij`,
      box.line.startsWith(run.unit) && box.line.endsWith(run.total) && box.button === "Przerwij" && box.bar &&
      box.role === "dialog", JSON.stringify(box));
    check(`${run.file}: the page answers during the run (longest pause ${box.worstGap.toFixed(0)} ms)`,
      box.worstGap > 0 && box.worstGap < 250);
    check(`${run.file}: the window takes no input during the run, its buttons' pictures disabled`,
      box.inert === true && box.disabled.join() === (run.file === "mureth" ? "btnRun,SpeedButton1" : "btnRun"),
      JSON.stringify(box.disabled));
    const plotsBefore = await canvasHashes(page);
    const figuresDuring = await figureRows();
    await sleep(400);
    const figuresLater = await figureRows();
    check(`${run.file}: Objaśnienia's figures are refreshed during the run`,
      figuresDuring !== figuresAtStart && figuresLater !== figuresDuring && figuresDuring.length > 0,
      JSON.stringify([figuresAtStart, figuresDuring, figuresLater]));
    // Where the prototypes stand, marked over the left plot (magenta centres).
    const marks = await page.evaluate(() => {
      const canvas = document.querySelector("canvas.plot");
      const points = (canvas.dataset.marks ?? "").split(" ").filter(Boolean).map((p) => p.split(",").map(Number));
      const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      const magenta = points.filter(([x, y]) => {
        const at = 4 * (y * canvas.width + x);
        return x >= 0 && y >= 0 && x < canvas.width && y < canvas.height &&
          data[at] === 255 && data[at + 1] === 0 && data[at + 2] === 255;
      });
      return { points: points.length, magenta: magenta.length };
    });
    if (run.file === "mureth") {
      check("mureth: the prototypes are marked over the left plot during the run",
        marks.points === 9 && marks.magenta === marks.points, JSON.stringify(marks));
    } else {
      check(`${run.file}: nothing is marked over the plots`, marks.points === 0, JSON.stringify(marks));
    }
    await page.click("#RunProgress button");
    await page.waitForSelector("#RunProgress", { hidden: true, timeout: 3000 }).catch(() => {});
    await sleep(100);
    const ended = await page.evaluate(() => ({
      open: document.getElementById("RunProgress") !== null,
      inert: document.querySelector(".window").inert,
      memo: document.getElementById("Memo1")?.value ?? "",
      enabledLook: document.querySelector("#btnRun img").src === SITE_DATA.pictures.calculator,
    }));
    await page.evaluate(() => clearInterval(window.ticker));
    check(`${run.file}: Przerwij ends the run and gives the window back`, !ended.open && !ended.inert && ended.enabledLook,
      JSON.stringify(ended));
    if (run.file === "tarsil") {
      check("tarsil: the stopped run reports as a whole run does", /^Wejście: [AB],/.test(ended.memo), ended.memo);
    }
    // Mureth draws its prototypes at an epoch's end only: its plot changes
    // by the marks over it.
    check(`${run.file}: the plots were refreshed during the run`, plotsBefore.join() !== plotsAtStart.join());
    const afterRun = await page.evaluate(() => ({
      marked: [...document.querySelectorAll("canvas.plot")].some((canvas) => canvas.dataset.marks !== undefined),
      hashes: [...document.querySelectorAll("canvas.plot")].map((_, i) => window.demoPage.program.plotHash(i)),
    }));
    check(`${run.file}: after the run the plots are the core's rasters, unmarked`,
      !afterRun.marked && (await canvasHashes(page)).join() === afterRun.hashes.join(), JSON.stringify(afterRun));
  }
}

// The overlay canvas over Wendor's map: how many of its pixels are drawn,
// how many of them lie more than 3 pixels from every segment the core gives,
// and at how many segments' middles nothing is drawn.
async function overlayAgainstLines(page, lines) {
  return page.evaluate((lines) => {
    const canvas = document.querySelector("canvas.overlay");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const segments = [];
    for (let at = 0; at + 5 <= lines.length; at += 5) segments.push(lines.slice(at, at + 5));
    const distance = (x, y) => Math.min(...segments.map(([x0, y0, x1, y1]) => {
      const dx = x1 - x0, dy = y1 - y0, px = x + 0.5 - x0, py = y + 0.5 - y0;
      const t = Math.max(0, Math.min(1, (px * dx + py * dy) / (dx * dx + dy * dy)));
      return Math.hypot(px - t * dx, py - t * dy);
    }));
    let drawn = 0, astray = 0;
    for (let y = 0; y < canvas.height; ++y) {
      for (let x = 0; x < canvas.width; ++x) {
        if (data[(y * canvas.width + x) * 4 + 3] === 0) continue;
        ++drawn;
        if (distance(x, y) >= 3) ++astray;
      }
    }
    const blankMiddles = segments.filter(([x0, y0, x1, y1]) => {
      const x = Math.min(299, Math.floor((x0 + x1) / 2)), y = Math.min(299, Math.floor((y0 + y1) / 2));
      return data[(y * canvas.width + x) * 4 + 3] === 0;
    }).length;
    return { segments: segments.length, drawn, astray, blankMiddles };
  }, lines);
}

// The core's lines now, asked past the page's counted calls (below).
async function overlayLines(page) {
  return page.evaluate(() => {
    const program = window.demoPage.program;
    return [...Object.getPrototypeOf(program).overlayLines.call(program)];
  });
}

// How often the page has asked the core for the lines since the last call.
async function linesAsked(page) {
  return page.evaluate(() => {
    const program = window.demoPage.program;
    if (!Object.hasOwn(program, "overlayLines")) {
      const ask = program.overlayLines;
      window.linesAsked = 0;
      program.overlayLines = function () { ++window.linesAsked; return ask.call(this); };
    }
    const asked = window.linesAsked;
    window.linesAsked = 0;
    return asked;
  });
}

// The raster canvases show the core's rasters exactly.
async function rastersAsCore(page) {
  const shown = await canvasHashes(page);
  const core = await page.evaluate(() => [0, 1].map((i) => window.demoPage.program.plotHash(i)));
  return shown.join() === core.join();
}

// "Neurony ukryte" in Wendor's menus: the core's segments drawn on a canvas
// over the map, following the network after each action and during a long
// run; the map's canvas and the saved picture stay the core's raster.
// Hidden, they are not asked of the core; switched on they are drawn at
// once, the network's as it stands after runs made while they were hidden.
async function testHiddenNeurons(page, base, downloads) {
  await open(page, base, "wendor", "?seed=11");
  await closeAbout(page);
  await linesAsked(page);
  await page.keyboard.press("F5");
  await sleep(50);
  const askedHidden = await linesAsked(page);
  await page.click("#imgR", { button: "right" });
  let menu = await menuState(page);
  check("Wendor's menu offers Neurony ukryte, unchecked, after Kolory dla daltonistów",
    menu?.items.join("|").startsWith("Kopiuj obraz|Zapisz obraz…|Zapisz dane…|Kolory dla daltonistów|Neurony ukryte|Objaśnienia…") &&
    (await page.$$eval(".plot-menu [role=menuitemcheckbox]", (items) => items.map((i) => i.getAttribute("aria-checked")).join())) === "false,false",
    JSON.stringify(menu));
  const before = await overlayAgainstLines(page, await overlayLines(page));
  const hashesBefore = await canvasHashes(page);
  await chooseItem(page, "Neurony ukryte");
  const askedOn = await linesAsked(page);
  let lines = await overlayLines(page);
  let drawn = await overlayAgainstLines(page, lines);
  check("unchecked, the overlay is empty; checked, it holds the core's lines and only them",
    before.drawn === 0 && drawn.segments > 0 && drawn.drawn > 0 && drawn.astray === 0 && drawn.blankMiddles === 0,
    JSON.stringify([before, drawn]));
  check("hidden, the lines are not asked of the core after a run; switched on, asked once and drawn at once",
    askedHidden === 0 && askedOn === 1, JSON.stringify({ askedHidden, askedOn }));
  check("the lines leave the map's canvas as it was", (await canvasHashes(page)).join() === hashesBefore.join() &&
    await rastersAsCore(page));
  await page.click("#imgL", { button: "right" });
  check("the left plot's menu shows the item checked too",
    (await page.$$eval(".plot-menu [role=menuitemcheckbox]", (items) => items.map((i) => i.getAttribute("aria-checked")).join())) === "false,true");
  await page.mouse.click(5, 5);
  await sleep(50);

  await page.keyboard.press("F5");
  await sleep(50);
  const next = await overlayLines(page);
  drawn = await overlayAgainstLines(page, next);
  check("after a run the lines are the trained network's",
    next.join() !== lines.join() && drawn.astray === 0 && drawn.blankMiddles === 0 && await rastersAsCore(page),
    JSON.stringify([drawn, next.join() !== lines.join(), await rastersAsCore(page), await page.evaluate(() => document.getElementById("edtIterCount").value)]));
  lines = next;

  await page.click("#imgR", { button: "right" });
  await chooseItem(page, "Zapisz obraz…");
  const file = await downloads.take();
  const png = await pngAgainstRasters(page, file.bytes, [1]);
  check("Zapisz obraz… with the lines shown saves the map's raster alone", png.wrong === 0, JSON.stringify(png));

  // During a long run the lines move with the network at every refresh.
  await page.$eval("#edtEpoch", (input) => { input.value = "2147483647"; });
  const overlayHash = () => page.evaluate(() => {
    const c = document.querySelector("canvas.overlay");
    return [...c.getContext("2d").getImageData(0, 0, c.width, c.height).data].join();
  });
  const atStart = await overlayHash();
  await page.keyboard.press("F5");
  await page.waitForSelector("#RunProgress", { timeout: 5000 }).catch(() => {});
  await sleep(1000);
  const during = await overlayHash();
  await page.click("#RunProgress button");
  await page.waitForSelector("#RunProgress", { hidden: true, timeout: 3000 }).catch(() => {});
  await sleep(100);
  drawn = await overlayAgainstLines(page, await overlayLines(page));
  check("the lines follow the network during a long run and after it is stopped",
    during !== atStart && drawn.astray === 0 && drawn.blankMiddles === 0, JSON.stringify(drawn));

  await page.click("#imgR", { button: "right" });
  await chooseItem(page, "Neurony ukryte");
  await sleep(50);
  const linesWhenHidden = await overlayLines(page);
  drawn = await overlayAgainstLines(page, linesWhenHidden);
  check("unchecked again, the overlay is empty", drawn.drawn === 0, JSON.stringify(drawn));

  // Runs while hidden, then switched on: the trained network's lines.
  await page.$eval("#edtEpoch", (input) => { input.value = "200"; });
  await linesAsked(page);
  for (const key of ["F5", "F5"]) {
    await page.keyboard.press(key);
    await sleep(50);
  }
  const askedByRuns = await linesAsked(page);
  await page.click("#imgR", { button: "right" });
  await chooseItem(page, "Neurony ukryte");
  const trained = await overlayLines(page);
  drawn = await overlayAgainstLines(page, trained);
  const staleOnly = await overlayAgainstLines(page, linesWhenHidden);
  check("runs made while hidden ask nothing; switched on, the lines are the trained network's at once",
    askedByRuns === 0 && trained.join() !== linesWhenHidden.join() && drawn.drawn > 0 && drawn.astray === 0 &&
      drawn.blankMiddles === 0 && staleOnly.astray > 0,
    JSON.stringify({ askedByRuns, drawn, staleOnly }));
}

// The plot menu and the export keys: what each item and key hands out,
// byte for byte, and how the menu opens, moves and closes.
async function testPlotMenu(page, base, downloads) {
  await open(page, base, "tarsil", "?seed=7");
  await closeAbout(page);
  await page.keyboard.press("F5");
  await sleep(50);
  await page.click("canvas.plot", { button: "right" });
  let menu = await menuState(page);
  check("right click opens the plot menu with its items and keys",
    menu && menu.role === "menu" &&
    menu.items.join("|") === "Kopiuj obraz|Zapisz obraz…|Zapisz dane…|Kolory dla daltonistów|Objaśnienia…|Nagraj…|" +
      "Zapisz sesję…|Wczytaj sesję…" &&
    menu.keys.join("|") === "Ctrl+Shift+C|Ctrl+S|Ctrl+Shift+S||Shift+F1|Ctrl+R|Ctrl+Alt+S|Ctrl+O" && menu.safe === "false",
    JSON.stringify(menu));
  await chooseItem(page, "Zapisz dane…");
  let file = await downloads.take();
  const tarsilCsv = nativeCsv("Tarsil", "7", "act run\n");
  check("Zapisz dane… downloads the native core's CSV byte for byte",
    /^tarsil-\d{8}-\d{4}\.csv$/.test(file.name) && file.bytes.equals(Buffer.from(tarsilCsv, "utf8")),
    `${file.name}: ${file.bytes.toString("utf8").slice(0, 120)} != ${tarsilCsv.slice(0, 120)}`);
  await page.click("canvas.plot", { button: "right" });
  await chooseItem(page, "Zapisz obraz…");
  file = await downloads.take();
  let png = await pngAgainstRasters(page, file.bytes, [0]);
  check("Zapisz obraz… downloads the raster's exact pixels as PNG (300 × 300)",
    /^tarsil-\d{8}-\d{4}\.png$/.test(file.name) && png.wrong === 0, `${file.name} ${JSON.stringify(png)}`);

  // A click beside the menu only closes it: no run starts.
  const memoBefore = await page.$eval("#Memo1", (memo) => memo.value);
  const hashBefore = await canvasHashes(page);
  await page.click("canvas.plot", { button: "right" });
  await page.mouse.click(5, 5);
  await page.click("canvas.plot", { button: "right" });
  await page.mouse.click(150, 150);
  await sleep(50);
  check("a click beside the open menu closes it and starts nothing",
    (await menuState(page)) === null && (await page.$eval("#Memo1", (memo) => memo.value)) === memoBefore &&
    (await canvasHashes(page)).join() === hashBefore.join());

  // The colour-safe look: checked in the menu, the next run in the core's safe palette.
  await page.click("canvas.plot", { button: "right" });
  await chooseItem(page, "Kolory dla daltonistów");
  await page.keyboard.press("F5");
  await sleep(50);
  await page.click("canvas.plot", { button: "right" });
  menu = await menuState(page);
  await page.keyboard.press("Escape");
  const safeWant = nativePlotHashes("Tarsil", "7", "act run\nsafe on\nact run\n");
  const safeGot = await canvasHashes(page);
  check("Kolory dla daltonistów is checked and the plot is the native safe-palette raster",
    menu.safe === "true" && safeGot.join() === safeWant.join(), `${menu.safe} ${safeGot} != ${safeWant}`);

  // Shift+F10 from the keyboard: the left plot's menu with its first item,
  // again: the right one's; an item's key typed there acts on that plot.
  await open(page, base, "wendor", "?seed=11");
  await closeAbout(page);
  await page.$eval("#edtN", (input) => { input.value = "12"; });
  await page.keyboard.press("F5");
  await sleep(50);
  await page.focus("#edtN");
  await page.keyboard.down("Shift");
  await page.keyboard.press("F10");
  const left = await menuState(page);
  await page.keyboard.press("F10");
  await page.keyboard.up("Shift");
  const right = await menuState(page);
  check("Shift+F10 opens the left plot's menu on its first item, again the right one's",
    left?.label === "Menu wykresu lewego" && left.focused === "Kopiuj obraz" &&
    right?.label === "Menu wykresu prawego" && right.focused === "Kopiuj obraz",
    JSON.stringify([left, right]));
  await page.keyboard.press("ArrowDown");
  const moved = await menuState(page);
  await page.keyboard.press("Escape");
  const closed = await page.evaluate(() => ({ menu: !!document.querySelector(".plot-menu"), focus: document.activeElement.id }));
  check("arrows move in the menu, Escape closes it and gives the focus back",
    moved.focused === "Zapisz obraz…" && !closed.menu && closed.focus === "edtN", JSON.stringify([moved, closed]));
  await page.keyboard.down("Shift");
  await page.keyboard.press("F10");
  await page.keyboard.press("F10");
  await page.keyboard.up("Shift");
  await page.keyboard.down("Control");
  await page.keyboard.press("s");
  await page.keyboard.up("Control");
  file = await downloads.take();
  png = await pngAgainstRasters(page, file.bytes, [1]);
  check("Ctrl+S in the right plot's menu saves that plot alone", png.wrong === 0, JSON.stringify(png));

  // The window's keys: both plots side by side, and the CSV.
  await page.keyboard.down("Control");
  await page.keyboard.press("s");
  await page.keyboard.up("Control");
  file = await downloads.take();
  png = await pngAgainstRasters(page, file.bytes, [0, 1]);
  check("Ctrl+S saves both plots side by side, 600 × 300, their exact pixels",
    /^wendor-\d{8}-\d{4}\.png$/.test(file.name) && png.wrong === 0, JSON.stringify(png));
  await page.keyboard.down("Control");
  await page.keyboard.down("Shift");
  await page.keyboard.press("S");
  await page.keyboard.up("Shift");
  await page.keyboard.up("Control");
  file = await downloads.take();
  const wendorCsv = nativeCsv("Wendor", "11", "set edtN 12\nact run\n");
  check("Ctrl+Shift+S downloads the native core's CSV byte for byte",
    file.bytes.equals(Buffer.from(wendorCsv, "utf8")), file.bytes.toString("utf8").slice(0, 120));

  // Mureth's: its CSV, the Voronoi map's plot alone from its own menu, and
  // both plots from the window's key.
  await open(page, base, "mureth", "?seed=5");
  await closeAbout(page);
  await page.keyboard.press("F5");
  await page.keyboard.press("F6");
  await sleep(50);
  await page.click("#imgL", { button: "right" });
  await chooseItem(page, "Zapisz dane…");
  file = await downloads.take();
  const murethCsv = nativeCsv("Mureth", "5", "act run\nact voronoi\n");
  check("Mureth's Zapisz dane… downloads the native core's CSV byte for byte",
    /^mureth-\d{8}-\d{4}\.csv$/.test(file.name) && file.bytes.equals(Buffer.from(murethCsv, "utf8")),
    `${file.name}: ${file.bytes.toString("utf8").slice(0, 120)} != ${murethCsv.slice(0, 120)}`);
  await page.click("#imgR", { button: "right" });
  await chooseItem(page, "Zapisz obraz…");
  file = await downloads.take();
  png = await pngAgainstRasters(page, file.bytes, [1]);
  check("Mureth's right plot menu saves the Voronoi map's exact pixels",
    /^mureth-\d{8}-\d{4}\.png$/.test(file.name) && png.wrong === 0, `${file.name} ${JSON.stringify(png)}`);
  await page.keyboard.down("Control");
  await page.keyboard.press("s");
  await page.keyboard.up("Control");
  file = await downloads.take();
  png = await pngAgainstRasters(page, file.bytes, [0, 1]);
  const murethHashes = nativePlotHashes("Mureth", "5", "act run\nact voronoi\n");
  const murethGot = await page.evaluate(() => [0, 1].map((i) => window.demoPage.program.plotHash(i)));
  check("Mureth's Ctrl+S saves both plots side by side, the native rasters' pixels",
    png.wrong === 0 && png.width === 600 && murethGot.join() === murethHashes.join(), `${JSON.stringify(png)} ${murethGot} ${murethHashes}`);

  // Copying needs the browser's leave: granted over HTTP, the clipboard
  // then holds both plots' pixels.
  if (base.startsWith("http")) {
    await page.browserContext().overridePermissions(base, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    await page.keyboard.down("Control");
    await page.keyboard.down("Shift");
    await page.keyboard.press("C");
    await page.keyboard.up("Shift");
    await page.keyboard.up("Control");
    await page.waitForSelector("body[data-copied]", { timeout: 3000 }).catch(() => {});
    const copied = await page.evaluate(async () => {
      if (document.body.dataset.copied !== "true") return { copied: document.body.dataset.copied };
      const items = await navigator.clipboard.read();
      const blob = await items[0].getType("image/png");
      const bytes = new Uint8Array(await blob.arrayBuffer());
      let text = "";
      for (const b of bytes) text += String.fromCharCode(b);
      return { copied: "true", png: btoa(text) };
    }).catch((error) => ({ copied: `read failed: ${error.message}` }));
    if (copied.png) {
      png = await pngAgainstRasters(page, Buffer.from(copied.png, "base64"), [0, 1]);
      check("Ctrl+Shift+C puts both plots' exact pixels on the clipboard", png.wrong === 0, JSON.stringify(png));
    } else {
      check("Ctrl+Shift+C copies, or says the browser refused", (await page.$(".message")) !== null, JSON.stringify(copied));
    }
  }
}

// Where the keyboard is: the focused element's id, or the chosen item's text
// in an open plot menu ("menu" for the menu itself).
async function focusNow(page) {
  return page.evaluate(() => {
    const at = document.activeElement;
    if (at?.classList.contains("item")) return at.firstChild.textContent;
    if (at?.classList.contains("plot-menu")) return "menu";
    return at?.id || at?.tagName || "";
  });
}

// However the plot menu opens it has the keyboard, as the desktop's: a right
// click with no item chosen, the keys with the first; Up and Down (and Tab)
// move and wrap, Enter or Space takes the item, Escape closes, and the focus
// goes back to the field. A screen reader meets a menu of named items.
async function testMenuKeyboard(page, base) {
  await open(page, base, "wendor", "?seed=11");
  await closeAbout(page);
  await page.keyboard.press("F5");
  await sleep(50);
  const last = "Wczytaj sesję…";
  const openings = [
    { name: "a right click", open: () => page.click("#imgR", { button: "right" }), label: "Menu wykresu prawego", first: "menu", take: "Enter" },
    { name: "Shift+F10", open: () => pressChord(page, ["Shift"], "F10"), label: "Menu wykresu lewego", first: "Kopiuj obraz", take: " " },
    { name: "the ContextMenu key", open: () => page.keyboard.press("ContextMenu"), label: "Menu wykresu lewego", first: "Kopiuj obraz", take: "Enter" },
  ];
  // From either start Up reaches the last item.
  const moves = [["ArrowUp", last], ["ArrowDown", "Kopiuj obraz"], ["Tab", "Zapisz obraz…"], ["Shift+Tab", "Kopiuj obraz"],
    ["ArrowDown", "Zapisz obraz…"]];
  const press = (key) => (key === "Shift+Tab" ? pressChord(page, ["Shift"], "Tab") : page.keyboard.press(key));
  // Counts the actions the page asks of the core.
  await page.evaluate(() => {
    const program = window.demoPage.program;
    const act = program.act;
    window.actions = 0;
    program.act = function (...args) { ++window.actions; return act.apply(this, args); };
  });
  for (const opening of openings) {
    await page.focus("#edtEpoch");
    await opening.open();
    const opened = { label: (await menuState(page))?.label, focus: await focusNow(page) };
    const seen = [];
    for (const [key] of moves) {
      await press(key);
      seen.push(await focusNow(page));
    }
    await page.keyboard.press("Escape");
    const closed = { menu: (await menuState(page)) !== null, focus: await focusNow(page) };
    check(`opened by ${opening.name} the menu has the keyboard: arrows and Tab move and wrap, Escape closes it, the focus back in the field`,
      opened.label === opening.label && opened.focus === opening.first && seen.join("|") === moves.map((m) => m[1]).join("|") &&
        !closed.menu && closed.focus === "edtEpoch",
      JSON.stringify({ opened, seen, closed }));

    // Enter with none chosen chooses the first; Down to the colour-safe
    // item, Enter or Space takes it.
    const safeBefore = await page.evaluate(() => window.demoPage.program.safeColours());
    await opening.open();
    const steps = [];
    if (opening.first === "menu") {
      await page.keyboard.press("Enter");
      steps.push(await focusNow(page));
    }
    for (let i = 0; i < 3; ++i) await page.keyboard.press("ArrowDown");
    steps.push(await focusNow(page));
    await page.keyboard.press(opening.take);
    const taken = { menu: (await menuState(page)) !== null, focus: await focusNow(page),
      safe: await page.evaluate(() => window.demoPage.program.safeColours()) };
    check(`opened by ${opening.name}, ${opening.take === " " ? "Space" : "Enter"} takes the chosen item and gives the focus back`,
      steps.join("|") === (opening.first === "menu" ? "Kopiuj obraz|" : "") + "Kolory dla daltonistów" &&
        !taken.menu && taken.focus === "edtEpoch" && taken.safe === !safeBefore,
      JSON.stringify({ steps, taken, safeBefore }));
  }
  const actions = await page.evaluate(() => window.actions);
  check("no key taken by a menu reaches the window: no action ran", actions === 0, String(actions));

  // What a screen reader gets: the menu by its name, each item by its text
  // alone, the checkable ones with their state; no browser menu over it.
  await page.focus("#edtEpoch");
  await page.click("#imgR", { button: "right" });
  const tree = await page.accessibility.snapshot({ root: await page.$(".plot-menu"), interestingOnly: false });
  const items = (tree?.children ?? []).filter((node) => node.role !== "separator" && node.role !== "none")
    .map((node) => `${node.role}:${node.name}${node.checked !== undefined ? `:${node.checked}` : ""}`);
  check("a screen reader sees the menu named, its items by their texts, the checkable ones with their state",
    tree?.role === "menu" && tree.name === "Menu wykresu prawego" &&
      items.join("|") === "menuitem:Kopiuj obraz|menuitem:Zapisz obraz…|menuitem:Zapisz dane…|" +
        `menuitemcheckbox:Kolory dla daltonistów:${await page.evaluate(() => window.demoPage.program.safeColours())}|` +
        "menuitemcheckbox:Neurony ukryte:false|menuitem:Objaśnienia…|menuitem:Nagraj…|menuitem:Zapisz sesję…|menuitem:Wczytaj sesję…",
    JSON.stringify(items));
  await page.evaluate(() => {
    window.browserMenu = "no event";
    document.addEventListener("contextmenu", (event) => { window.browserMenu = event.defaultPrevented ? "refused" : "shown"; });
  });
  await page.click(".plot-menu .item", { button: "right" });
  const browserMenu = await page.evaluate(() => window.browserMenu);
  check("a right click inside the open menu opens no browser menu over it", browserMenu === "refused", browserMenu);
  await page.keyboard.press("Escape");

  // A plot takes no focus, and with one plot Shift+F10 leaves its open menu as it is.
  await open(page, base, "tarsil", "?seed=7");
  await closeAbout(page);
  await page.focus("#edtEta");
  await page.click("canvas.plot");
  await sleep(50);
  const afterClick = await focusNow(page);
  await page.click("canvas.plot", { button: "right" });
  const where = await page.$eval(".plot-menu", (menu) => menu.style.left + menu.style.top);
  await pressChord(page, ["Shift"], "F10");
  const again = { focus: await focusNow(page), where: await page.$eval(".plot-menu", (menu) => menu.style.left + menu.style.top) };
  await page.keyboard.press("Escape");
  check("a click on the plot leaves the focus in the field; with one plot Shift+F10 leaves the open menu as it was",
    afterClick === "edtEta" && again.focus === "menu" && again.where === where && (await focusNow(page)) === "edtEta",
    JSON.stringify({ afterClick, again, where }));
}

// The message box, the about box and Objaśnienia and the keyboard, as on
// the desktop: a box takes the keyboard and nothing behind it gets it, OK
// answers Enter and Escape, the about box neither; each gives the focus
// back where it was.
async function testDialogKeyboard(page, base) {
  await open(page, base, "tarsil", "?seed=7");
  await closeAbout(page);
  await pressChord(page, ["Shift"], "F1");  // Objaśnienia open, behind the box too
  const outside = () => page.evaluate(() => {
    const at = document.activeElement;
    return !!at && (document.querySelector(".window").contains(at) || document.getElementById("Explanations")?.contains(at) ||
      document.querySelector(".keys").contains(at));
  });
  for (const answer of ["Escape", "Enter"]) {
    await page.$eval("#edtEta", (input) => { input.value = "abc"; });
    await page.focus("#edtEta");
    await page.keyboard.press("Enter");
    await page.waitForSelector(".message", { timeout: 2000 });
    const atOk = await page.evaluate(() => document.activeElement.classList.contains("ok"));
    const reached = [];
    for (let i = 0; i < 3; ++i) {
      await page.keyboard.press("Tab");
      reached.push(await outside());
    }
    await page.keyboard.press("Tab");  // around again: the box has only OK
    await page.keyboard.press(answer);
    await sleep(50);
    const after = { message: (await page.$(".message")) !== null, focus: await focusNow(page) };
    check(`the message box takes the keyboard, Tab reaches nothing behind it, ${answer} answers OK and the focus goes back to the field`,
      atOk && !reached.includes(true) && !after.message && after.focus === "edtEta", JSON.stringify({ atOk, reached, after }));
  }
  await page.keyboard.press("Escape");  // Objaśnienia closed

  await page.focus("#edtNLoop");
  const typedBefore = await page.$eval("#edtNLoop", (field) => field.value);
  await page.keyboard.press("F1");
  const box = { focus: await focusNow(page) };
  await page.keyboard.type("7");
  await page.keyboard.press("Escape");
  await page.keyboard.press("Enter");
  box.open = (await page.$("#InfoForm")) !== null;
  box.field = await page.$eval("#edtNLoop", (field) => field.value);
  await page.keyboard.press("Tab");
  box.tabbed = await outside();
  await page.click("#InfoForm-btnClose");
  box.after = await focusNow(page);
  check("the about box takes the keyboard, nothing is typed behind it, Escape and Enter leave it open, closed the focus is back",
    box.focus === "InfoForm" && box.open && box.field === typedBefore && !box.tabbed && box.after === "edtNLoop", JSON.stringify(box));

  // Objaśnienia: Shift+F1 into them and back, Escape there: the keyboard
  // goes back to the field it came from, not to the window's first one.
  await open(page, base, "wendor", "?seed=11");
  await closeAbout(page);
  await page.focus("#edtEpoch");
  const trail = [];
  for (const key of ["open", "into", "back", "into"]) {
    await pressChord(page, ["Shift"], "F1");
    trail.push(`${key}:${await page.evaluate(() => document.getElementById("Explanations")?.contains(document.activeElement) ? "Explanations" : document.activeElement.id)}`);
  }
  await page.keyboard.press("Escape");
  trail.push(`closed:${await focusNow(page)}:${(await page.$("#Explanations")) !== null}`);
  check("Shift+F1 into Objaśnienia and back, and Escape there, give the focus back to the field it came from",
    trail.join("|") === "open:edtEpoch|into:Explanations|back:edtEpoch|into:Explanations|closed:edtEpoch:false", trail.join("|"));
}

// A GIF decoded by the browser's own ImageDecoder: each frame's pixels as
// the core's 0x00BBGGRR values and its duration in ms; null when it does not
// decode.
async function decodedGif(page, bytes) {
  return page.evaluate(async (base64) => {
    if (typeof ImageDecoder === "undefined") return { failure: "no ImageDecoder" };
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    try {
      const decoder = new ImageDecoder({ data, type: "image/gif" });
      await decoder.tracks.ready;
      const count = decoder.tracks.selectedTrack.frameCount;
      const frames = [];
      for (let i = 0; i < count; ++i) {
        const { image } = await decoder.decode({ frameIndex: i });
        const canvas = document.createElement("canvas");
        canvas.width = image.displayWidth;
        canvas.height = image.displayHeight;
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const rgba = context.getImageData(0, 0, canvas.width, canvas.height).data;
        const pixels = [];
        for (let p = 0; p < rgba.length; p += 4) pixels.push(rgba[p] | (rgba[p + 1] << 8) | (rgba[p + 2] << 16));
        frames.push({ width: canvas.width, height: canvas.height, duration: image.duration / 1000, pixels });
        image.close();
      }
      return { frames, repeat: String(decoder.tracks.selectedTrack.repetitionCount) };
    } catch (error) {
      return { failure: error.message };
    }
  }, bytes.toString("base64"));
}

// The rasters of the given plots, side by side, as the page holds them now.
async function rastersNow(page, plots) {
  return page.evaluate((plots) => {
    const program = window.demoPage.program;
    const side = 300;
    const pixels = [];
    for (let y = 0; y < side; ++y) {
      for (const plot of plots) pixels.push(...program.plotPixels(plot).subarray(y * side, (y + 1) * side));
    }
    return pixels;
  }, plots);
}

// The left plot's menu as the keyboard opens and closes it.
async function itemsByKeyboard(page) {
  await page.keyboard.down("Shift");
  await page.keyboard.press("F10");
  await page.keyboard.up("Shift");
  const menu = await menuState(page);
  await page.keyboard.press("Escape");
  return menu;
}

function samePixels(a, b) {
  return a.length === b.length && a.every((v, i) => v === b[i]);
}

// "Nagraj…" records a Tarsil run into a GIF that decodes to the pictures the
// run showed; Ctrl+R records Wendor's two plots side by side and stops again,
// without reloading the page.
async function testRecording(page, base, downloads) {
  await open(page, base, "tarsil", "?seed=7");
  await closeAbout(page);
  await page.keyboard.press("F5");
  await sleep(50);
  const start = await rastersNow(page, [0]);
  await page.click("canvas.plot", { button: "right" });
  await chooseItem(page, "Nagraj…");
  const begun = Date.now();
  const recordingMenu = await itemsByKeyboard(page);
  check("while recording, the item reads Zatrzymaj nagrywanie",
    recordingMenu?.items.includes("Zatrzymaj nagrywanie"), JSON.stringify(recordingMenu?.items));
  await sleep(300);
  await page.keyboard.press("F5");
  const shownFor = Date.now() - begun;
  let file = await downloads.take();
  const end = await rastersNow(page, [0]);
  let gif = await decodedGif(page, file.bytes);
  const frames = gif.frames ?? [];
  check("a recorded Tarsil run decodes (ImageDecoder) to the pictures it showed, 300 × 300, looping",
    /^tarsil-\d{8}-\d{4}\.gif$/.test(file.name) && frames.length === 2 && !samePixels(start, end) &&
    frames.every((f) => f.width === 300 && f.height === 300) &&
    samePixels(frames[0].pixels, start) && samePixels(frames[1].pixels, end) && gif.repeat === "Infinity",
    `${file.name} ${gif.failure ?? ""} ${frames.length} frames, repeat ${gif.repeat}`);
  check("its first frame lasts until the run, its last 2 s",
    frames.length === 2 && frames[0].duration >= 300 && frames[0].duration <= shownFor + 10 &&
    frames[1].duration === 2000, JSON.stringify(frames.map((f) => f.duration)));
  const after = await itemsByKeyboard(page);
  check("the recording ended with the run", after?.items.includes("Nagraj…"), JSON.stringify(after?.items));

  // A reset in between is recorded and the recording goes on to the run's end.
  await page.click("canvas.plot", { button: "right" });
  await chooseItem(page, "Nagraj…");
  await sleep(60);
  await page.keyboard.down("Alt");
  await page.keyboard.press("n");
  await page.keyboard.up("Alt");
  await sleep(60);
  const cleared = await rastersNow(page, [0]);
  const throughReset = await itemsByKeyboard(page);
  await page.keyboard.press("F5");
  file = await downloads.take();
  gif = await decodedGif(page, file.bytes);
  check("a reset in between keeps the recording, which ends with the next run",
    throughReset?.items.includes("Zatrzymaj nagrywanie") && gif.frames?.length === 3 &&
    samePixels(gif.frames[1].pixels, cleared) && samePixels(gif.frames[2].pixels, await rastersNow(page, [0])),
    `${JSON.stringify(throughReset?.items)} ${gif.failure ?? ""} ${gif.frames?.length}`);

  // The page's own GIF writer on pictures the plots rarely make: noise of 256
  // colours (its LZW table fills and starts again), one colour, two.
  const written = await page.evaluate(() => {
    let seed = 12345;
    const random = () => (seed = (seed * 1103515245 + 12345) >>> 0) >>> 8;
    const palette = Array.from({ length: 256 }, () => random() & 0xffffff);
    const picture = (colours) => Uint32Array.from({ length: 600 * 300 }, () => palette[random() % colours]);
    const frames = [picture(256), picture(1), picture(2), picture(256)].map((pixels, i) => ({ pixels, startMs: 1000 + 43 * i }));
    const gif = encodeGif(600, 300, frames, 1000 + 43 * 4);
    const tooMany = encodeGif(600, 300, [{ pixels: Uint32Array.from({ length: 600 * 300 }, (_, i) => i % 257), startMs: 0 }], 100);
    let text = "";
    for (const b of gif) text += String.fromCharCode(b);
    return { base64: btoa(text), frames: frames.map((f) => [...f.pixels]), tooMany };
  });
  const noise = await decodedGif(page, Buffer.from(written.base64, "base64"));
  check("the page's GIF writer keeps every pixel of noisy, flat and two-colour frames; times rounded without adding up",
    noise.frames?.length === 4 && noise.frames.every((f, i) => samePixels(f.pixels, written.frames[i])) &&
    JSON.stringify(noise.frames.map((f) => f.duration)) === "[40,50,40,40]",
    `${noise.failure ?? ""} ${JSON.stringify(noise.frames?.map((f) => f.duration))}`);
  check("a frame of 257 colours is refused, naming it", written.tooMany === "Klatka 1 ma 257 kolorów, a GIF mieści najwyżej 256.",
    String(written.tooMany).slice(0, 80));

  // Frames as the desktop keeps them: at least 40 ms each, the later picture
  // winning, the first frame staying, an unchanged picture adding nothing.
  const collected = await page.evaluate(() => {
    const cases = [
      [[[1, 0], [2, 100], [3, 110], [4, 139], [5, 140]], [[1, 0], [4, 100], [5, 140]]],
      [[[1, 0], [2, 5], [3, 20], [4, 80]], [[1, 0], [3, 40], [4, 80]]],
      [[[1, 0], [1, 100], [2, 200], [2, 300]], [[1, 0], [2, 200]]],
      [[[1, 0], [2, 100], [3, 200], [2, 210]], [[1, 0], [2, 100]]],
    ];
    return cases.map(([shown, want]) => {
      const collector = new FrameCollector(3, 2);
      for (const [colour, at] of shown) collector.add(new Uint32Array(6).fill(colour), at);
      const got = collector.frames.map((f) => [f.pixels[0], f.startMs]);
      return JSON.stringify(got) === JSON.stringify(want) ? "" : JSON.stringify(got);
    });
  });
  check("the page keeps frames by the desktop's rule", collected.every((k) => k === ""), JSON.stringify(collected));

  await open(page, base, "wendor", "?seed=11");
  await closeAbout(page);
  await page.evaluate(() => { window.notReloaded = true; });
  const both = await rastersNow(page, [0, 1]);
  const ctrlR = async () => {
    await page.keyboard.down("Control");
    await page.keyboard.press("R");
    await page.keyboard.up("Control");
  };
  await ctrlR();
  await sleep(100);
  await ctrlR();
  file = await downloads.take();
  gif = await decodedGif(page, file.bytes);
  const kept = await page.evaluate(() => window.notReloaded === true);
  check("Ctrl+R records both plots side by side (600 × 300) and, again, stops, without reloading the page",
    kept && /^wendor-\d{8}-\d{4}\.gif$/.test(file.name) && gif.frames?.length === 1 &&
    gif.frames[0].width === 600 && samePixels(gif.frames[0].pixels, both),
    `${kept} ${file.name} ${gif.failure ?? ""} ${gif.frames?.length}`);

  // After a run the two plots differ: each must land in its own half.
  await page.keyboard.press("F5");
  await sleep(100);
  const left = await rastersNow(page, [0]);
  const right = await rastersNow(page, [1]);
  const afterRun = await rastersNow(page, [0, 1]);
  await ctrlR();
  await sleep(60);
  await ctrlR();
  file = await downloads.take();
  gif = await decodedGif(page, file.bytes);
  check("after a run, Ctrl+R records the left plot on the left and the right one on the right",
    !samePixels(left, right) && gif.frames?.length === 1 && samePixels(gif.frames[0].pixels, afterRun),
    `${samePixels(left, right)} ${gif.failure ?? ""} ${gif.frames?.length}`);
}

// The chart in Objaśnienia draws the core's curve: the same numbers the
// native core's CSV gives for the same seeded clicks, refreshed after a run.
async function testLearningCurve(page, base) {
  await open(page, base, "wendor", "?seed=11");
  await closeAbout(page);
  await page.$eval("#edtEpoch", (field) => { field.value = "398"; });
  await page.focus("#edtEpoch");
  await page.keyboard.down("Shift");
  await page.keyboard.press("F1");
  await page.keyboard.up("Shift");
  const drawn = () => page.evaluate(() => {
    const body = document.querySelector("#Explanations .body");
    const chart = body.querySelector("svg.curve");
    const order = [...body.children].map((child) => child.getAttribute("class"));
    return {
      order,
      titles: [...chart.querySelectorAll("text.title")].map((text) => text.textContent),
      lines: [...chart.querySelectorAll("polyline.line")].map((line) => ({
        name: line.getAttribute("data-name"),
        values: line.getAttribute("data-values").split(" ").filter((v) => v.length > 0).map((v) => v.split(":").map(Number)),
        points: line.getAttribute("points").split(" ").filter((v) => v.length > 0).length,
      })),
    };
  });
  const empty = await drawn();
  await page.keyboard.press("F5");
  await sleep(50);
  await page.keyboard.press("F5");
  await sleep(50);
  const shown = await drawn();
  // The CSV's fourth table: the curve's points, line by line.
  const curveTable = nativeCsv("Wendor", "11", "set edtEpoch 398\nact run\nact run\n").split("\r\n\r\n")[3];
  const rows = curveTable.split("\r\n").slice(1).filter((row) => row.length > 0).map((row) => row.split(","));
  const wanted = [...new Set(rows.map((row) => row[0]))].map((name) => ({
    name,
    values: rows.filter((row) => row[0] === name).map((row) => [Number(row[1]), Number(row[5])]),
  }));
  const same = shown.lines.length === wanted.length && shown.lines.every((line, i) =>
    line.name === wanted[i].name && line.points === line.values.length &&
    JSON.stringify(line.values) === JSON.stringify(wanted[i].values));
  check("Objaśnienia's chart stands between the legend and the figures, below the pacing controls, under the core's axis titles",
    JSON.stringify(shown.order) === JSON.stringify(["pacing", "legend", "curve", "figures"]) &&
    shown.titles[0] === "Kroki uczenia od inicjalizacji" && shown.titles[1].startsWith("Błąd"), JSON.stringify(shown.order));
  check("the chart draws the native core's curve points after the runs (error per 100 steps, map agreement)",
    same && empty.lines.every((line) => line.points === 0) && wanted.length === 2 &&
    wanted[0].values.length === 8 && wanted[1].values.length === 8,
    JSON.stringify({ shown: shown.lines, wanted }).slice(0, 400));
  await page.keyboard.press("Escape");
}

// Objaśnienia beside the window, refreshed after every action, and what a
// screen reader gets: the names, the live region's sentence, the roles.
async function pressChord(page, modifiers, key) {
  for (const modifier of modifiers) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  for (const modifier of [...modifiers].reverse()) await page.keyboard.up(modifier);
}

// Loads `file` through the page's file input, opened by `open`.
async function loadSessionFile(page, open, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 3000 }), open()]);
  await chooser.accept([file]);
  await sleep(200);
}

// Save (by the item or Ctrl+Alt+S), reload the page with another seed, run
// there, load (by the item or Ctrl+O), run: the plots and the CSV are the
// native core's without the break, and the colour-safe item follows the
// session. A file of another program is refused with the reason, and
// nothing changes.
async function testSessions(page, base, downloads) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "web-test-sessions-"));
  const saved = {};
  for (const [program, byKey] of [["Tarsil", false], ["Wendor", true], ["Mureth", false]]) {
    const lower = program.toLowerCase();
    await open(page, base, lower, "?seed=7");
    await closeAbout(page);
    await page.keyboard.press("F5");
    await sleep(50);
    await page.click("canvas.plot", { button: "right" });
    await chooseItem(page, "Kolory dla daltonistów");
    await page.keyboard.press("F5");
    await sleep(50);
    if (byKey) {
      await pressChord(page, ["Control", "Alt"], "s");
    } else {
      await page.click("canvas.plot", { button: "right" });
      await chooseItem(page, "Zapisz sesję…");
    }
    const file = await downloads.take();
    check(`${program}: Zapisz sesję… downloads the session as ${lower}-YYYYMMDD-HHMM.json`,
      new RegExp(`^${lower}-\\d{8}-\\d{4}\\.json$`).test(file.name) &&
        file.bytes.toString("utf8").includes(`"program": "${program}"`), file.name);
    const sessionPath = path.join(folder, `${lower}.json`);
    fs.writeFileSync(sessionPath, file.bytes);
    saved[program] = sessionPath;

    await open(page, base, lower, "?seed=99");
    await closeAbout(page);
    await page.keyboard.press("F5");
    await sleep(50);
    const openDialog = byKey ? () => pressChord(page, ["Control"], "o")
      : async () => {
        await page.click("canvas.plot", { button: "right" });
        await chooseItem(page, "Wczytaj sesję…");
      };
    await loadSessionFile(page, openDialog, sessionPath);
    const atSave = nativePlotHashes(program, "7", "act run\nsafe on\nact run\n");
    let got = await canvasHashes(page);
    await page.click("canvas.plot", { button: "right" });
    const menu = await menuState(page);
    await page.mouse.click(5, 5);
    await sleep(50);
    check(`${program}: ${byKey ? "Ctrl+O" : "Wczytaj sesję…"} shows the saved plots and the colour-safe item checked`,
      got.join() === atSave.join() && menu?.safe === "true", `${got} != ${atSave}, safe ${menu?.safe}`);

    await page.keyboard.press("F5");
    await sleep(50);
    const script = "act run\nsafe on\nact run\nact run\n";
    const want = nativePlotHashes(program, "7", script);
    got = await canvasHashes(page);
    await pressChord(page, ["Control", "Shift"], "S");
    const csv = await downloads.take();
    const wantCsv = nativeCsv(program, "7", script);
    check(`${program}: the run after the load is the native run without the break, plots and CSV`,
      got.join() === want.join() && csv.bytes.equals(Buffer.from(wantCsv, "utf8")),
      `${got} != ${want}; ${csv.bytes.toString("utf8").slice(0, 80)}`);
  }

  // Wendor's session offered to Tarsil.
  await open(page, base, "tarsil", "?seed=7");
  await closeAbout(page);
  await page.keyboard.press("F5");
  await sleep(50);
  const tarsilBefore = await canvasHashes(page);
  const memoBefore = await page.$eval("#Memo1", (memo) => memo.value);
  await loadSessionFile(page, () => pressChord(page, ["Control"], "o"), saved.Wendor);
  await page.waitForSelector(".message", { timeout: 2000 });
  const text = await page.$eval(".message p", (p) => p.textContent);
  await page.click(".message button.ok");
  check("a session of another program is refused with the reason, and nothing changes",
    text.includes("Nie wczytano sesji") && text.includes("sesja programu Wendor") &&
      (await canvasHashes(page)).join() === tarsilBefore.join() &&
      (await page.$eval("#Memo1", (memo) => memo.value)) === memoBefore,
    text);
  fs.rmSync(folder, { recursive: true, force: true });
}

async function testExplanationsAndAccess(page, base) {
  await page.setViewport({ width: 1280, height: 800 });
  await open(page, base, "wendor", "?seed=11");
  const aboutRole = await page.$eval("#InfoForm", (box) => box.getAttribute("role"));
  await closeAbout(page);
  await page.focus("#edtN");
  await page.keyboard.down("Shift");
  await page.keyboard.press("F1");
  await page.keyboard.up("Shift");
  const shown = await page.evaluate(() => {
    const box = document.getElementById("Explanations");
    const win = document.querySelector(".window").getBoundingClientRect();
    const r = box?.getBoundingClientRect();
    return box && {
      role: box.getAttribute("role"),
      legend: box.querySelector(".legend").innerHTML === window.demoPage.program.legend(),
      legendText: box.querySelector(".legend").textContent.slice(0, 40),
      rows: [...box.querySelectorAll(".figures tr")].map((row) => [row.cells[0].textContent, row.cells[1].textContent]),
      beside: r.left >= win.right && r.top === win.top,
      focus: document.activeElement.id,
    };
  });
  const figuresNow = () => page.evaluate(() => {
    const list = window.demoPage.program.figures();
    const rows = [];
    for (let i = 0; i < list.size(); ++i) rows.push([list.get(i).label, list.get(i).value]);
    return rows;
  });
  check("Shift+F1 opens Objaśnienia beside the window with the core's legend and figures, the focus left in the window",
    shown && shown.role === "dialog" && shown.legend && shown.legendText.startsWith("Sieć o dwóch wejściach") &&
    JSON.stringify(shown.rows) === JSON.stringify(await figuresNow()) && shown.rows.length > 0 && shown.beside &&
    shown.focus === "edtN", JSON.stringify(shown));
  await page.keyboard.press("F5");
  await sleep(50);
  const after = await page.$$eval("#Explanations .figures tr", (rows) => rows.map((row) => [row.cells[0].textContent, row.cells[1].textContent]));
  check("the figures are refreshed after a run",
    JSON.stringify(after) === JSON.stringify(await figuresNow()) && JSON.stringify(after) !== JSON.stringify(shown?.rows),
    JSON.stringify(after));
  const spoken = await page.evaluate(() => ({
    live: document.querySelector("[aria-live]").textContent,
    want: window.demoPage.program.spokenResult(),
    plots: [...document.querySelectorAll("canvas.plot")].map((canvas) => canvas.getAttribute("aria-description")),
    wantPlots: [0, 1].map((i) => window.demoPage.program.plotDescription(i)),
  }));
  check("the run's result is announced in the core's sentence, each plot described in the core's words",
    spoken.live === spoken.want && spoken.want.length > 0 && JSON.stringify(spoken.plots) === JSON.stringify(spoken.wantPlots) &&
    spoken.plots.every((text) => text.length > 0), JSON.stringify(spoken));
  await page.keyboard.press("Escape");
  check("Escape in the window closes Objaśnienia", (await page.$("#Explanations")) === null);

  // Where the page has no room to the right: below the window; where it has
  // room nowhere, in the corner that hides the least of the plots.
  const placed = async (width, height) => {
    await page.setViewport({ width, height });
    await page.keyboard.down("Shift");
    await page.keyboard.press("F1");
    await page.keyboard.up("Shift");
    const place = await page.evaluate(() => {
      const box = document.getElementById("Explanations").getBoundingClientRect();
      const win = document.querySelector(".window").getBoundingClientRect();
      const panels = [...document.querySelectorAll("canvas.plot")].map((c) => c.parentElement.getBoundingClientRect());
      const over = panels.reduce((sum, p) => sum +
        Math.max(0, Math.min(box.right, p.right) - Math.max(box.left, p.left)) *
        Math.max(0, Math.min(box.bottom, p.bottom) - Math.max(box.top, p.top)), 0);
      const view = document.documentElement;
      return { box: [box.left, box.top, box.width, box.height], win: [win.left, win.top, win.right, win.bottom],
        over, inside: box.left >= 0 && box.top >= 0 && box.right <= view.clientWidth && box.bottom <= view.clientHeight,
        corner: (box.left === 0 || box.right === view.clientWidth) && (box.top === 0 || box.bottom === view.clientHeight) };
    });
    await page.keyboard.press("Escape");
    return place;
  };
  const below = await placed(700, 1100);
  check("without room to the right Objaśnienia go below the window, at full size",
    below.inside && below.box[0] === below.win[0] && below.box[1] >= below.win[3] + 8 && below.box[2] === 440 &&
    below.box[3] === 560, JSON.stringify(below));
  const cramped = await placed(700, 500);
  check("without room anywhere they go to a corner of the page, over as little of the plots as they can",
    cramped.inside && cramped.corner && cramped.box[2] >= 280 && cramped.box[3] >= 300 &&
    cramped.over < cramped.box[2] * cramped.box[3] / 2, JSON.stringify(cramped));
  await page.setViewport({ width: 900, height: 700 });

  // Every field named by its caption, every button by its hint, the focus visible.
  const names = await page.evaluate(() => {
    const table = SITE_DATA.windows.Wendor;
    const wrong = [];
    for (const c of table.controls) {
      const element = document.getElementById(c.name);
      if (c.kind === "field" && !(element.labels?.length === 1 && element.labels[0].textContent.trim().length > 0)) wrong.push(c.name);
      if (c.kind === "button" && element.getAttribute("aria-label") !== c.hint) wrong.push(c.name);
    }
    const button = document.getElementById("btnRun");
    button.focus();
    const outline = getComputedStyle(button).outlineStyle;
    return { wrong, outline };
  });
  // Tab from the first field: the table's order, then the buttons.
  const tabRound = await page.evaluate(() => {
    const table = SITE_DATA.windows.Wendor;
    return [...table.tabOrder, ...table.controls.filter((c) => c.kind === "button").map((c) => c.name)];
  });
  await page.focus(`#${tabRound[0]}`);
  const visited = [tabRound[0]];
  for (let i = 1; i < tabRound.length; ++i) {
    await page.keyboard.press("Tab");
    visited.push(await page.evaluate(() => document.activeElement.id));
  }
  check("Tab follows the layout table's order (edtN, edtIterCount, edtEpoch), then the buttons",
    visited.join() === tabRound.join() && tabRound.slice(0, 3).join() === "edtN,edtIterCount,edtEpoch", visited.join());
  await page.focus("#btnRun");
  await page.keyboard.press("Tab");
  const focusStyle = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
  check("every field is labelled, every button named by its hint, the keyboard's focus visible",
    names.wrong.length === 0 && focusStyle !== "none" && aboutRole === "dialog", JSON.stringify([names, focusStyle, aboutRole]));
}

// A run taken one sample at a time by F7 and F8 ends as the instant run
// with the same seed does, on every page.
async function testPacing(page, base) {
  const state = () => page.evaluate(() => {
    const pacing = window.demoPage.page.pacing;
    const canvas = document.querySelector("canvas.plot");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let ringPixels = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] === 255 && data[i + 1] === 0 && data[i + 2] === 255) ++ringPixels;
    return { active: pacing.active, done: pacing.done, play: document.getElementById("pacePlay").textContent,
      details: document.getElementById("sampleDetails").textContent, ringPixels };
  });
  for (const [file, seed] of [["tarsil", "7"], ["wendor", "11"], ["mureth", "5"]]) {
    const program = file[0].toUpperCase() + file.slice(1);
    await open(page, base, file, `?seed=${seed}`);
    await closeAbout(page);
    // The controls and the sample's details stand at the top of Objaśnienia.
    await page.keyboard.down("Shift");
    await page.keyboard.press("F1");
    await page.keyboard.up("Shift");
    const steps = [];
    for (let i = 0; i < 3; ++i) {
      await page.keyboard.press("F7");
      await sleep(80);
      steps.push(await state());
    }
    check(`${program}: each F7 takes one sample, shows it and rings it over the plot`,
      steps.every((s, i) => s.active && s.done === i + 1 && s.details.length > 0 && s.ringPixels > 0),
      JSON.stringify(steps));
    await page.keyboard.press("F8");
    await sleep(400);
    const playing = await state();
    await page.keyboard.press("F8");
    await sleep(60);
    const paused = await state();
    await sleep(300);
    const still = await state();
    check(`${program}: F8 plays at the pace and pauses`,
      playing.play === "Pauza" && playing.done > 3 && paused.play === "Odtwarzaj" && still.done === paused.done && still.active,
      JSON.stringify([playing, paused, still]));
    await page.keyboard.press("F5");
    await page.waitForFunction(() => !window.demoPage.page.pacing.active, { timeout: 10000 });
    await sleep(50);
    const want = nativePlotHashes(program, seed, "act run\n");
    const got = await canvasHashes(page);
    check(`${program}: the paced run finished by F5 ends as the instant run, bit for bit`,
      JSON.stringify(got) === JSON.stringify(want) && (await state()).ringPixels === 0, `${got} != ${want}`);
  }
}

(async () => {
  const server = await serve();
  const httpBase = `http://127.0.0.1:${server.address().port}`;
  const fileBase = `file://${site}`;
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), "web-test-chromium-"));
  const args = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", userDataDir, args });
  const outside = [];
  const errors = [];
  let downloads;
  try {
    const page = await browser.newPage();
    downloads = new Downloads(page);
    await page.setViewport({ width: 900, height: 700 });
    page.on("request", (request) => {
      const url = request.url();
      if (!url.startsWith("data:") && !url.startsWith(fileBase + "/") && !url.startsWith(httpBase + "/")) outside.push(url);
    });
    page.on("pageerror", (error) => errors.push(error.message));
    page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
    await testPages(page, fileBase, "file://");
    await testPages(page, httpBase, "http://");
    await testBehaviour(page, fileBase);
    await testBehaviour(page, httpBase);
    await testLongRuns(page, fileBase);
    await downloads.allow();
    await testPlotMenu(page, fileBase, downloads);
    await testPlotMenu(page, httpBase, downloads);
    await testMenuKeyboard(page, fileBase);
    await testDialogKeyboard(page, fileBase);
    await testHiddenNeurons(page, fileBase, downloads);
    await testRecording(page, httpBase, downloads);
    await testSessions(page, fileBase, downloads);
    await testExplanationsAndAccess(page, fileBase);
    await testLearningCurve(page, fileBase);
    await testPacing(page, fileBase);
  } catch (error) {
    check("the browser tests ran to their end", false, error.message);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
    downloads?.remove();
  }
  check("no request outside the site", outside.length === 0, outside.join(", "));
  check("no script error or CSP refusal", errors.length === 0, errors.join(" | ").slice(0, 500));
  const bytes = execFileSync("du", ["-sb", site], { encoding: "utf8" }).split("\t")[0];
  check(`the site weighs at most 1.5 MB (${bytes} bytes)`, Number(bytes) <= 1500000);
  console.log(`browser tests: ${results.passed} passed, ${results.failed} failed`);
  process.exitCode = results.failed > 0 ? 1 : 0;
})();
