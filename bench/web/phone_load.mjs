// The page's first load as a phone player meets it: served compressed as a host serves it,
// over a slow 4G link to a phone whose CPU is 4x slower than this machine's.
// Usage: node phone_load.mjs PAGE_FOLDER [runs]
// First the page in Chromium under DevTools' throttling at Lighthouse's own figures for slow
// 4G (those it gives DevTools, whose delay is per request rather than per round trip), on a
// phone held sideways, the cache off: the first and the largest contentful paint, the game's
// first frame (the title's), the moment its data has come, the bytes over the network
// before that first frame, and the page's longest task and blocking time up to it (from a
// trace of the load); then, once the night's files are written while the title plays, when
// they came, the bytes of the whole load and its longest task and blocking time, the
// title's first seconds with it. Then
// Lighthouse's mobile audit of the same page, throttling simulated as it does by default,
// with its blocking time counted once more from the tasks' CPU time.
// Each is run several times; each line gives the median, then each run's figure.
// Chromium runs as a phone's does: Android's runs its audio service inside the browser's
// own process, where a desktop's starts a process for it at the page's first sound, which
// holds the page's main thread a quarter of a second here (the game opens its sound as it
// starts). Lighthouse's audit is given once more on the desktop's way, for comparison.
import { launchBrowser } from "../../tests/web/lib/browser.mjs";
import { kPhoneLandscape, until } from "../../tests/web/lib/game_page.mjs";
import { lighthouse, throttling } from "../../tests/web/lib/lighthouse.mjs";
import { serveFolder } from "../../tests/web/lib/server.mjs";

const [pageFolder, runsText = "3"] = process.argv.slice(2);
const runs = Number(runsText);
const kSlow4G = throttling.mobileSlow4G;
const kFirstFrameMark = "hoshimi: first frame presented at ";
const kAsOnAPhone = ["--disable-features=AudioServiceOutOfProcess"];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[(sorted.length - 1) >> 1];
}

// One figure of all runs: its median, then each run's.
function printFigure(what, values, unit, decimals = 0) {
  const shown = (value) => value.toFixed(decimals);
  console.log(`  ${what.padEnd(26)} ${shown(median(values)).padStart(9)} ${unit}` +
    `   (runs: ${values.map(shown).join(", ")})`);
}

// The largest contentful paint so far, as the page's own observer saw it.
function watchLargestPaint() {
  window.hoshimiLargestPaint = null;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      const element = entry.element;
      window.hoshimiLargestPaint = {
        at: entry.startTime,
        what: element ? element.tagName.toLowerCase() + (element.id ? `#${element.id}` : "") : entry.url,
      };
    }
  }).observe({ type: "largest-contentful-paint", buffered: true });
}

// The complete events of a trace on the page's main thread (the one that ran hoshimi.js),
// sorted by start; null where the trace holds no run of it.
function pageMainThreadEvents(trace) {
  const events = trace.traceEvents;
  const script = events.find((event) => event.name === "EvaluateScript" &&
    String(event.args?.data?.url).endsWith("/hoshimi.js"));
  if (!script) {
    return null;
  }
  return events
    .filter((event) => event.ph === "X" && event.pid === script.pid && event.tid === script.tid)
    .sort((a, b) => a.ts - b.ts);
}

const isTask = (event) => /^(ThreadControllerImpl::)?RunTask$/.test(event.name);

// The page's main-thread tasks in a trace of the slowed load: the browser's own long-task
// reports begin at 50 ms, and a faster machine slows the page's tasks below that, where
// their length still tells one tree from another.
function mainThreadTasks(trace) {
  const onMainThread = pageMainThreadEvents(trace);
  if (!onMainThread) {
    throw new Error("the trace holds no run of hoshimi.js");
  }
  return onMainThread.filter(isTask).map((event) => ({ ts: event.ts, duration: event.dur / 1000 }));
}

// The longest of `tasks` and their blocking time as Lighthouse counts it: the part of each
// over 50 ms.
function taskFigures(tasks) {
  return {
    longest: Math.max(0, ...tasks.map((task) => task.duration)),
    blocking: tasks.reduce((sum, task) => sum + Math.max(0, task.duration - 50), 0),
  };
}

// The page's timeline in milliseconds since its start, and the bytes of every file that had
// come by the first frame: over the network (headers included) and unpacked.
function readTimeline(firstFrame) {
  const files = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
  const before = files.filter((file) => file.responseEnd <= firstFrame);
  const data = files.find((file) => new URL(file.name).pathname.endsWith("/hoshimi.data"));
  const firstContentfulPaint =
    performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? NaN;
  return {
    firstContentfulPaint,
    largestPaint: window.hoshimiLargestPaint,
    dataIn: data ? data.responseEnd : NaN,
    bytesOverNetwork: before.reduce((sum, file) => sum + file.transferSize, 0),
    bytesUnpacked: before.reduce((sum, file) => sum + file.decodedBodySize, 0),
  };
}

// The night's files have been written: when their data came, and the bytes of the whole
// load over the network, headers included.
function readWholeLoad() {
  const files = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
  const night = files.find((file) => new URL(file.name).pathname.endsWith("/night.data"));
  return {
    nightIn: night ? night.responseEnd : NaN,
    wholeBytesOverNetwork: files.reduce((sum, file) => sum + file.transferSize, 0),
  };
}

async function loadOnce(server) {
  const browser = await launchBrowser(kAsOnAPhone);
  try {
    const page = await browser.newPage();
    await page.setViewport(kPhoneLandscape);
    await page.setCacheEnabled(false);
    await page.emulateNetworkConditions({
      latency: kSlow4G.requestLatencyMs,
      download: (kSlow4G.downloadThroughputKbps * 1024) / 8,
      upload: (kSlow4G.uploadThroughputKbps * 1024) / 8,
    });
    await page.emulateCPUThrottling(kSlow4G.cpuSlowdownMultiplier);
    await page.evaluateOnNewDocument(watchLargestPaint);
    const lines = [];
    page.on("console", (message) => lines.push(message.text()));
    await page.tracing.start({ categories: ["toplevel", "devtools.timeline", "loading"] });
    await page.goto(`${server.url}?HOSHIMI_REPORT_FIRST_FRAME=1`,
      { waitUntil: "domcontentloaded", timeout: 180000 });
    const line = await until(() => lines.find((text) => text.startsWith(kFirstFrameMark)), 180,
      "no first frame");
    // The game's clock is the page's: seconds since its start.
    const firstFrame = Number(line.slice(kFirstFrameMark.length)) * 1000;
    const timeline = await page.evaluate(readTimeline, firstFrame);
    await until(() => page.evaluate(() => window.Module.hoshimiNightFilesPercent === 100), 180,
      "the night's files never came");
    // The task that wrote them has ended by now.
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const wholeLoad = await page.evaluate(readWholeLoad);
    const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
    // The trace's clock set to the page's by the first contentful paint, which both saw.
    const paint = trace.traceEvents.find((event) => event.name === "firstContentfulPaint");
    const pageTime = (task) => timeline.firstContentfulPaint + (task.ts - paint.ts) / 1000;
    const tasks = mainThreadTasks(trace);
    const afterPaint = tasks.filter((task) => task.ts >= paint.ts);
    const byFirstFrame = (task) => pageTime(task) <= firstFrame;
    const whole = taskFigures(afterPaint);
    return {
      firstFrame, ...timeline, ...wholeLoad,
      longestTask: taskFigures(tasks.filter(byFirstFrame)).longest,
      blockingTime: taskFigures(afterPaint.filter(byFirstFrame)).blocking,
      wholeLongestTask: whole.longest,
      wholeBlockingTime: whole.blocking,
    };
  } finally {
    await browser.close();
  }
}

// Lighthouse's count of blocking time (each task after the first contentful paint, 4x as
// long, 2x if it laid the page out, less 50 ms), made from each task's CPU time in the
// audit's own trace rather than its wall-clock time. On a machine of two cores shared with
// the browser's other processes (its compositor draws every frame on the CPU), a task's
// wall-clock time is 1.5 to 3 times its CPU time: this is about what the page's own work
// would count on cores of its own.
function blockingTimeFromCpu(trace) {
  const onMainThread = pageMainThreadEvents(trace);
  const paint = trace.traceEvents.find((event) => event.name === "firstContentfulPaint");
  if (!onMainThread || !paint) {
    return NaN;
  }
  let total = 0;
  let task = null;
  let laidOut = false;
  const count = () => {
    total += task ? Math.max(0, ((laidOut ? 2 : 4) * (task.tdur ?? 0)) / 1000 - 50) : 0;
  };
  // Sorted by start, the events inside a task come after it and before the next task.
  for (const event of onMainThread) {
    if (task && event.ts < task.ts + task.dur) {
      laidOut ||= event.name === "Layout";
    } else if (event.ts >= paint.ts && isTask(event)) {
      count();
      task = event;
      laidOut = false;
    }
  }
  count();
  return total;
}

async function auditOnce(server, flags) {
  const browser = await launchBrowser(flags);
  try {
    const page = await browser.newPage();
    const result = await lighthouse(server.url,
      { output: "json", logLevel: "error", onlyCategories: ["performance"] }, undefined, page);
    const report = result.lhr;
    if (report.runtimeError) {
      throw new Error(`Lighthouse: ${report.runtimeError.message}`);
    }
    for (const warning of report.runWarnings) {
      console.log(`  (Lighthouse warns: ${warning})`);
    }
    const value = (audit) => report.audits[audit].numericValue;
    return {
      version: report.lighthouseVersion,
      score: report.categories.performance.score * 100,
      largestPaint: value("largest-contentful-paint"),
      interactive: value("interactive"),
      blocking: value("total-blocking-time"),
      blockingFromCpu: blockingTimeFromCpu(result.artifacts.Trace),
      firstContentfulPaint: value("first-contentful-paint"),
      speedIndex: value("speed-index"),
      layoutShift: value("cumulative-layout-shift"),
      largestElement: report.audits["largest-contentful-paint-element"].details?.items?.[0]?.items?.[0]
        ?.node?.selector,
    };
  } finally {
    await browser.close();
  }
}

async function repeat(measure) {
  const results = [];
  for (let run = 0; run < runs; ++run) {
    results.push(await measure());
  }
  return results;
}

const server = await serveFolder(pageFolder, { compressed: true });
try {
  console.log(`a phone held sideways, served compressed, slow 4G as DevTools throttles it for` +
    ` Lighthouse (${kSlow4G.requestLatencyMs} ms a request,` +
    ` ${kSlow4G.downloadThroughputKbps.toFixed(1)} kbit/s down, ${kSlow4G.uploadThroughputKbps} kbit/s up),` +
    ` CPU ${kSlow4G.cpuSlowdownMultiplier}x slower, no cache; median of ${runs}`);
  const loads = await repeat(() => loadOnce(server));
  const of = (key) => loads.map((load) => load[key]);
  printFigure("first contentful paint", of("firstContentfulPaint"), "ms");
  printFigure("largest contentful paint", loads.map((load) => load.largestPaint?.at ?? NaN), "ms");
  console.log(`  (the largest: ${[...new Set(loads.map((load) => load.largestPaint?.what))].join(", ")})`);
  printFigure("first frame", of("firstFrame"), "ms");
  printFigure("the game's data in", of("dataIn"), "ms");
  printFigure("before the first frame", of("bytesOverNetwork"), "bytes over the network");
  printFigure("the same unpacked", of("bytesUnpacked"), "bytes");
  printFigure("longest task to it", of("longestTask"), "ms");
  printFigure("blocking time to it", of("blockingTime"), "ms");
  printFigure("the night's data in", of("nightIn"), "ms");
  printFigure("the whole load", of("wholeBytesOverNetwork"), "bytes over the network");
  printFigure("longest task, whole load", of("wholeLongestTask"), "ms");
  printFigure("blocking time, whole load", of("wholeBlockingTime"), "ms");

  for (const [flags, way] of [[kAsOnAPhone, "as on a phone"], [[], "a desktop's audio process"]]) {
    const audits = await repeat(() => auditOnce(server, flags));
    const audited = (key) => audits.map((audit) => audit[key]);
    console.log(`Lighthouse ${audits[0].version}, mobile (slow 4G: ${kSlow4G.rttMs} ms round trip,` +
      ` ${kSlow4G.throughputKbps.toFixed(1)} kbit/s; CPU ${kSlow4G.cpuSlowdownMultiplier}x slower;` +
      ` simulated), served compressed, Chromium's audio ${way}; median of ${runs}`);
    printFigure("performance score", audited("score"), "of 100");
    printFigure("largest contentful paint", audited("largestPaint"), "ms");
    console.log(`  (the largest: ${[...new Set(audited("largestElement"))].join(", ")})`);
    printFigure("time to interactive", audited("interactive"), "ms");
    printFigure("total blocking time", audited("blocking"), "ms");
    printFigure("the same, from CPU time", audited("blockingFromCpu"), "ms");
    printFigure("first contentful paint", audited("firstContentfulPaint"), "ms");
    printFigure("speed index", audited("speedIndex"), "ms");
    printFigure("cumulative layout shift", audited("layoutShift"), "", 3);
  }
} finally {
  await server.close();
}
