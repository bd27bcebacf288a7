// Every default action in headless chromium against the same action on the
// desktop, medians over repeated runs, and the time from opening a page from
// its folder until its window is drawn. Both sides are timed twice: the
// action alone ("core": the native core's Google benchmarks of bench/,
// program.act in the page) and the whole action with the window's refresh
// ("whole": a click through the Qt window on the offscreen platform until the
// views are painted, window_benchmarks; the page's own run with its canvases,
// fields and report). A measurement, not a test: it prints, it does not judge.
//   node benchmark.js <repository root> [rounds]
// With several rounds it ends with the medians of the rounds' medians.
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(process.argv[2] || path.join(__dirname, "../.."));
const rounds = Number(process.argv[3] || 1);
const site = path.join(root, "build-web/site");
const binaries = ["build-release/bin", "build/bin"].map((p) => path.join(root, p))
  .find((p) => fs.existsSync(path.join(p, "benchmarks")) && fs.existsSync(path.join(p, "window_benchmarks")));
const Repetitions = 11;
const BatchMs = 40;  // a batch long enough for the browser's coarse clock
const Openings = 15;

// Each program's default actions and the desktop's benchmarks of the same.
const actions = [
  { program: "tarsil", action: "run", name: "Trening", native: "BM_TarsilRun", window: "BM_TarsilRunWindow" },
  { program: "tarsil", action: "reset", name: "Inicjalizacja", native: "BM_TarsilReset", window: "BM_TarsilResetWindow" },
  { program: "wendor", action: "run", name: "Trening", native: "BM_WendorRun", window: "BM_WendorRunWindow" },
  { program: "wendor", action: "reset", name: "Inicjalizacja", native: "BM_WendorReset", window: "BM_WendorResetWindow" },
  { program: "mureth", action: "run", name: "Trening", native: "BM_MurethRun", window: "BM_MurethRunWindow" },
  { program: "mureth", action: "reset", name: "Inicjalizacja", native: "BM_MurethReset", window: "BM_MurethResetWindow" },
  { program: "mureth", action: "voronoi", name: "Voronoi", native: "BM_Voronoi/9", window: "BM_VoronoiWindow" },
];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Medians in microseconds, by benchmark name.
function nativeMedians(binary, names) {
  const text = execFileSync(path.join(binaries, binary), [
    `--benchmark_filter=^(${names.join("|")})$`, `--benchmark_repetitions=${Repetitions}`,
    "--benchmark_report_aggregates_only=true", "--benchmark_format=json",
  ], { encoding: "utf8", maxBuffer: 1 << 24 });
  const perUnit = { ns: 1e-3, us: 1, ms: 1e3, s: 1e6 };
  const medians = {};
  for (const run of JSON.parse(text).benchmarks) {
    if (run.aggregate_name === "median") medians[run.run_name] = run.real_time * perUnit[run.time_unit];
  }
  return medians;
}

// Run in the page: one action `count` times, through the window's own path
// (fields to the core, the action, plots, report and figures refreshed) or
// through the core alone; microseconds per action, a median of batches.
async function timeInPage(page, action, whole) {
  return page.evaluate(async (action, whole, repetitions, batchMs) => {
    const { program, page: window_ } = window.demoPage;
    const once = whole ? () => window_.run(action) : () => program.act(action);
    const batch = async (count) => {
      const start = performance.now();
      for (let i = 0; i < count; ++i) await once();
      return performance.now() - start;
    };
    let count = 1;
    while ((await batch(count)) < batchMs) count *= 2;
    const perAction = [];
    for (let i = 0; i < repetitions; ++i) perAction.push((1000 * (await batch(count))) / count);
    perAction.sort((a, b) => a - b);
    return perAction[perAction.length >> 1];
  }, action, whole, Repetitions, BatchMs);
}

async function openPage(page, file) {
  await page.goto(`file://${site}/${file}.html`);
  await page.waitForSelector("body[data-ready]", { timeout: 10000 });
}

// From the start of the navigation to the frame that shows the window: the
// page notes the first animation frame after the window is built.
async function openingTimes(page, file) {
  const times = [];
  for (let i = 0; i < Openings; ++i) {
    await openPage(page, file);
    times.push(await page.evaluate(() => window.windowDrawnAt));
  }
  return times;
}

const microseconds = (us) => (us >= 1000 ? `${(us / 1000).toFixed(2)} ms` : `${us.toFixed(1)} µs`);

// One round: both desktop binaries, then the pages; per action its four
// times and the two ratios, web over desktop.
async function round(page) {
  const native = nativeMedians("benchmarks", actions.map((a) => a.native));
  const windowed = nativeMedians("window_benchmarks", actions.map((a) => a.window));
  console.log(`Opening a page from file:// until its window is drawn (median of ${Openings}):`);
  for (const file of ["tarsil", "wendor", "mureth"]) {
    const times = await openingTimes(page, file);
    console.log(`  ${file.padEnd(7)} ${median(times).toFixed(0)} ms (${Math.min(...times).toFixed(0)}–${Math.max(...times).toFixed(0)} ms)`);
  }
  let current = "";
  const rows = [];
  for (const a of actions) {
    if (a.program !== current) {
      await openPage(page, a.program);
      await page.click("#InfoForm-btnClose");
      current = a.program;
    }
    const webCore = await timeInPage(page, a.action, false);
    const webWhole = await timeInPage(page, a.action, true);
    const [desktopCore, desktopWhole] = [native[a.native], windowed[a.window]];
    rows.push({ desktopCore, desktopWhole, webCore, webWhole,
      coreRatio: webCore / desktopCore, wholeRatio: webWhole / desktopWhole });
  }
  return rows;
}

function printRows(title, rows) {
  console.log(`\n${title}`);
  console.log("  program action         desktop core  desktop whole    web core   web whole   core/core  whole/whole");
  actions.forEach((a, i) => {
    const r = rows[i];
    console.log(`  ${a.program.padEnd(7)} ${a.name.padEnd(14)} ${microseconds(r.desktopCore).padStart(12)}  ` +
      `${microseconds(r.desktopWhole).padStart(13)}  ${microseconds(r.webCore).padStart(10)}  ${microseconds(r.webWhole).padStart(10)}  ` +
      `${r.coreRatio.toFixed(2).padStart(9)}×  ${r.wholeRatio.toFixed(2).padStart(10)}×${r.wholeRatio <= 2 ? "" : "  over 2×"}`);
  });
}

(async () => {
  if (!binaries) throw new Error("no benchmarks and window_benchmarks: build both targets in build-release/ first");
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), "web-bench-chromium-"));
  const args = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", userDataDir, args });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 900, height: 700 });
    await page.evaluateOnNewDocument(() => {
      new MutationObserver((_, observer) => {
        if (!document.body?.dataset.ready) return;
        observer.disconnect();
        requestAnimationFrame(() => { window.windowDrawnAt = performance.now(); });
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-ready"] });
    });
    const all = [];
    for (let r = 1; r <= rounds; ++r) {
      if (rounds > 1) console.log(`\nRound ${r} of ${rounds}`);
      const rows = await round(page);
      printRows(`Default actions, medians of ${Repetitions} (core: the action alone; whole: with the window's refresh):`, rows);
      all.push(rows);
    }
    if (rounds > 1) {
      const columns = Object.keys(all[0][0]);
      const medians = actions.map((_, i) => Object.fromEntries(columns.map((c) => [c, median(all.map((rows) => rows[i][c]))])));
      printRows(`Medians of the ${rounds} rounds (each column, the ratios included, on its own):`, medians);
    }
  } finally {
    await browser.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
})().catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
