// Every default action in headless chromium against the same action of the
// native core (the Google benchmarks of bench/), medians over repeated runs,
// and the time from opening a page from its folder until its window is
// drawn. A measurement, not a test: it prints, it does not judge.
//   node benchmark.js <repository root> [native benchmarks binary]
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(process.argv[2] || path.join(__dirname, "../.."));
const site = path.join(root, "build-web/site");
const nativeBinary = process.argv[3] ||
  ["build-release/bin/benchmarks", "build/bin/benchmarks"].map((p) => path.join(root, p)).find((p) => fs.existsSync(p));
const Repetitions = 11;
const BatchMs = 40;  // a batch long enough for the browser's coarse clock
const Openings = 15;

// Each program's default actions and the native benchmark of the same.
const actions = [
  { program: "tarsil", action: "run", name: "Trening", native: "BM_TarsilRun" },
  { program: "tarsil", action: "reset", name: "Inicjalizacja", native: "BM_TarsilReset" },
  { program: "wendor", action: "run", name: "Trening", native: "BM_WendorRun" },
  { program: "wendor", action: "reset", name: "Inicjalizacja", native: "BM_WendorReset" },
  { program: "mureth", action: "run", name: "Trening", native: "BM_MurethRun" },
  { program: "mureth", action: "reset", name: "Inicjalizacja", native: "BM_MurethReset" },
  { program: "mureth", action: "voronoi", name: "Voronoi", native: "BM_Voronoi/9" },
];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Medians in microseconds, by benchmark name.
function nativeMedians() {
  const names = actions.map((a) => a.native);
  const text = execFileSync(nativeBinary, [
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

(async () => {
  if (!nativeBinary) throw new Error("no native benchmarks binary: build the target `benchmarks` first");
  const native = nativeMedians();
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
    console.log(`Opening a page from file:// until its window is drawn (median of ${Openings}):`);
    for (const file of ["tarsil", "wendor", "mureth"]) {
      const times = await openingTimes(page, file);
      console.log(`  ${file.padEnd(7)} ${median(times).toFixed(0)} ms (${Math.min(...times).toFixed(0)}–${Math.max(...times).toFixed(0)} ms)`);
    }
    console.log(`\nDefault actions, medians of ${Repetitions} (web: the core alone, and the whole action with the window's refresh):`);
    console.log("  program action         desktop     web core    ratio   web whole   ratio");
    let current = "";
    for (const a of actions) {
      if (a.program !== current) {
        await openPage(page, a.program);
        await page.click("#InfoForm-btnClose");
        current = a.program;
      }
      const core = await timeInPage(page, a.action, false);
      const whole = await timeInPage(page, a.action, true);
      const desktop = native[a.native];
      console.log(`  ${a.program.padEnd(7)} ${a.name.padEnd(14)} ${microseconds(desktop).padStart(9)}  ${microseconds(core).padStart(10)}  ` +
        `${(core / desktop).toFixed(2).padStart(5)}×  ${microseconds(whole).padStart(10)}  ${(whole / desktop).toFixed(2).padStart(5)}×`);
    }
  } finally {
    await browser.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
})().catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
