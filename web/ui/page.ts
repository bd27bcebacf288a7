// The web's window layer, shared by the three pages: it builds a window from
// its layout table, shows the core's fields, plots and report, and turns
// clicks and keys into the core's actions. It knows no demo: every number,
// text, rule and picture comes from the core or from the site data.

interface ProgramWiring {
  name: string;
  // Which action each control starts: a button's click, Enter in a field.
  buttons: Record<string, string>;
  enter: Record<string, string>;
  // A click on any plot runs this action.
  plotClick: string;
  // Keys, as "F5" or "Alt+N", and the action or window command each does.
  keys: { key: string; does: string; name: string }[];
  // Wendor: "Neurony ukryte" draws the hidden neurons' lines over the last plot.
  hiddenNeurons?: boolean;
}

const FontFamilies: Record<LayoutFont["face"], string> = {
  sans: '"Liberation Sans", sans-serif',
  comic: '"Comic Neue", "Liberation Sans", sans-serif',
  mono: '"Liberation Mono", monospace',
};

function cssColour(bgr: number): string {
  const r = bgr & 0xff;
  const g = (bgr >> 8) & 0xff;
  const b = (bgr >> 16) & 0xff;
  return `rgb(${r}, ${g}, ${b})`;
}

function place(element: HTMLElement, c: LayoutControl, parentBorder: number): void {
  element.style.left = `${c.left - parentBorder}px`;
  element.style.top = `${c.top - parentBorder}px`;
  if (c.width > 0) element.style.width = `${c.width}px`;
  element.style.height = `${c.height}px`;
}

function applyFont(element: HTMLElement, font: LayoutFont): void {
  element.style.fontFamily = FontFamilies[font.face];
  element.style.fontSize = `${font.pixels}px`;
  element.style.fontWeight = font.bold ? "bold" : "normal";
  element.style.color = cssColour(font.colour);
}

// One hint at a time, shown after the pointer rests, hidden after a while.
class Hints {
  private readonly box = document.createElement("div");
  private showTimer = 0;
  private hideTimer = 0;

  constructor() {
    this.box.className = "hint";
    this.box.setAttribute("role", "tooltip");
    this.box.hidden = true;
    document.body.append(this.box);
  }

  attach(target: HTMLElement, text: string): void {
    target.addEventListener("mouseenter", (event) => {
      this.hide();
      const x = (event as MouseEvent).clientX;
      const y = (event as MouseEvent).clientY;
      this.showTimer = window.setTimeout(() => this.show(text, x, y), SITE_DATA.hintDelayMs);
    });
    target.addEventListener("mouseleave", () => this.hide());
    target.addEventListener("mousedown", () => this.hide());
  }

  private show(text: string, x: number, y: number): void {
    this.box.textContent = text;
    this.box.style.left = `${x}px`;
    this.box.style.top = `${y + 20}px`;
    this.box.hidden = false;
    this.hideTimer = window.setTimeout(() => this.hide(), SITE_DATA.hintDurationMs);
  }

  hide(): void {
    window.clearTimeout(this.showTimer);
    window.clearTimeout(this.hideTimer);
    this.box.hidden = true;
  }
}

// A box with a title bar over a veil that takes every click meant for the
// window below: the page's modal dialog. `centre` gives the point it is
// centred on (the viewport's centre, or the main window's). While it is up
// the keyboard reaches nothing behind it (`hold` is made inert), and when it
// closes the focus goes back where it was, as after the desktop's dialogs.
class ModalBox {
  readonly box = document.createElement("div");
  readonly client = document.createElement("div");
  private readonly veil = document.createElement("div");
  private held: HTMLElement[] = [];
  private returnFocus: HTMLElement | null = null;

  constructor(title: string, role: string, label: string) {
    this.veil.className = "veil";
    this.box.className = "dialog";
    this.box.setAttribute("role", role);
    this.box.setAttribute("aria-modal", "true");
    this.box.setAttribute("aria-label", label);
    // A box without a control of its own for the keyboard holds it itself.
    this.box.tabIndex = -1;
    const bar = document.createElement("div");
    bar.className = "title-bar";
    bar.textContent = title;
    this.client.className = "client";
    this.box.append(bar, this.client);
    this.veil.append(this.box);
  }

  open(centre: () => { x: number; y: number }, hold: HTMLElement[]): void {
    this.returnFocus = document.activeElement as HTMLElement | null;
    // Only what was not held already: a long run's window stays its own.
    this.held = hold.filter((element) => !element.inert);
    for (const element of this.held) element.inert = true;
    document.body.append(this.veil);
    const { x, y } = centre();
    const rect = this.box.getBoundingClientRect();
    this.box.style.left = `${Math.max(0, Math.round(x - rect.width / 2))}px`;
    this.box.style.top = `${Math.max(0, Math.round(y - rect.height / 2))}px`;
  }

  close(): void {
    this.veil.remove();
    for (const element of this.held) element.inert = false;
    this.held = [];
    if (this.returnFocus?.isConnected) this.returnFocus.focus();
  }
}

class ProgramPage {
  private readonly table: LayoutWindow;
  private readonly window = document.createElement("div");
  private readonly clientArea = document.createElement("div");
  private readonly elements = new Map<string, HTMLElement>();
  private readonly hints = new Hints();
  private readonly live = document.createElement("div");
  private modalOpen = false;
  private running = false;
  private readonly progress: ProgressBox;
  private readonly menus: PlotMenu[] = [];
  private readonly explanations: Explanations;
  private readonly pacing: Pacing;
  private safeColours = false;
  private hiddenLines?: HiddenNeuronLines;
  private readonly recording: Recording;
  // The window's control that had the focus last, where the keyboard goes
  // back from Objaśnienia.
  private windowFocus: HTMLElement | null = null;

  constructor(
    private readonly core: Core,
    private readonly program: CoreProgram,
    private readonly wiring: ProgramWiring,
  ) {
    this.table = SITE_DATA.windows[wiring.name];
    this.progress = new ProgressBox(this.table.program);
    this.progress.stop.addEventListener("click", () => { this.core.stopRequested = true; });
    document.title = this.table.caption;
    this.explanations = new Explanations(program.legend(), () => this.figures(), core.placeBeside, new CurveChart(program));
    this.explanations.onClosedWithFocus = () => this.focusWindow();
    this.recording = new Recording(this.table.program, this.table.controls.find((c) => c.kind === "plot")!.width,
      program, (text) => this.message(text, true));
    this.pacing = new Pacing(core, () => this.run(this.wiring.buttons.btnRun), (plots, marks, spoken, announce) => this.showPaced(plots, marks, spoken, announce));
    this.explanations.addOnTop(this.pacing.panel);
    this.build();
    const plots = this.plotCanvases();
    if (wiring.hiddenNeurons) this.hiddenLines = new HiddenNeuronLines(plots[plots.length - 1], () => this.program.overlayLines());
    this.wire();
    this.refresh();
  }

  private build(): void {
    this.window.className = "window";
    const bar = document.createElement("div");
    bar.className = "title-bar";
    bar.textContent = this.table.caption;
    this.clientArea.className = "client";
    this.clientArea.id = "client";
    this.clientArea.style.width = `${this.table.width}px`;
    this.clientArea.style.height = `${this.table.height}px`;
    this.window.append(bar, this.clientArea);
    this.live.className = "live";
    this.live.setAttribute("aria-live", "polite");
    const main = document.querySelector("main") ?? document.body;
    main.prepend(this.window);
    main.append(this.live);

    for (const c of this.table.controls) {
      const element = this.create(c);
      element.id = c.name;
      element.classList.add(c.kind);
      const parent = c.parent ? this.elements.get(c.parent) : undefined;
      place(element, c, parent ? 1 : 0);
      (parent ?? this.clientArea).append(element);
      this.elements.set(c.name, element);
    }
    this.nameFieldsByLabels();
    // Tab visits the table's controls in its order, then the buttons (which
    // on the desktop take no focus) in the table's order.
    const focusable = [...this.table.tabOrder, ...this.table.controls.filter((c) => c.kind === "button").map((c) => c.name)];
    for (const name of focusable) {
      const element = this.elements.get(name)!;
      element.parentElement!.append(element);
    }
  }

  // A window that takes no input shows its buttons' disabled pictures where
  // the desktop has them.
  private showEnabled(enabled: boolean): void {
    this.window.inert = !enabled;
    for (const c of this.table.controls.filter((c) => c.kind === "button")) {
      const disabled = SITE_DATA.pictures[`${c.picture}Disabled`];
      if (disabled) this.elements.get(c.name)!.querySelector("img")!.src = enabled ? SITE_DATA.pictures[c.picture] : disabled;
    }
  }

  private create(c: LayoutControl): HTMLElement {
    switch (c.kind) {
      case "panel":
        return document.createElement("div");
      case "plot": {
        const canvas = document.createElement("canvas");
        canvas.width = c.width;
        canvas.height = c.height;
        canvas.setAttribute("role", "img");
        canvas.setAttribute("aria-label", "Wykres");
        return canvas;
      }
      case "label": {
        const label = document.createElement("label");
        label.textContent = c.text;
        applyFont(label, c.font);
        return label;
      }
      case "field": {
        const input = document.createElement("input");
        input.type = "text";
        input.spellcheck = false;
        input.autocomplete = "off";
        applyFont(input, c.font);
        return input;
      }
      case "memo": {
        const memo = document.createElement("textarea");
        memo.spellcheck = false;
        memo.setAttribute("aria-label", "Raport");
        applyFont(memo, c.font);
        return memo;
      }
      case "button":
        return this.button(c);
      case "picture": {
        const img = document.createElement("img");
        img.src = SITE_DATA.pictures[c.picture];
        img.alt = "";
        return img;
      }
    }
  }

  private button(c: LayoutControl): HTMLElement {
    const button = document.createElement("button");
    button.type = "button";
    const key = this.wiring.keys.find((k) => k.does === this.wiring.buttons[c.name] || k.does === c.name);
    button.setAttribute("aria-label", c.hint);
    if (key) button.setAttribute("aria-keyshortcuts", key.key);
    const picture = document.createElement("img");
    picture.src = SITE_DATA.pictures[c.picture];
    picture.alt = "";
    button.append(picture);
    this.hints.attach(button, c.hint);
    return button;
  }

  // Each field is named for a screen reader by the label above it: the label
  // that starts closest to the field's left edge.
  private nameFieldsByLabels(): void {
    const labels = this.table.controls.filter((c) => c.kind === "label");
    for (const field of this.table.controls.filter((c) => c.kind === "field")) {
      let best: LayoutControl | undefined;
      for (const label of labels) {
        if (!best || Math.abs(label.left - field.left) < Math.abs(best.left - field.left)) best = label;
      }
      if (best) this.elements.get(best.name)!.setAttribute("for", field.name);
    }
  }

  private wire(): void {
    for (const [name, action] of Object.entries(this.wiring.buttons)) {
      this.elements.get(name)!.addEventListener("click", () => void this.run(action));
    }
    this.elements.get("btnInfo")!.addEventListener("click", () => void this.about());
    this.elements.get("btnClose")!.addEventListener("click", () => this.closeWindow());
    for (const [name, action] of Object.entries(this.wiring.enter)) {
      this.elements.get(name)!.addEventListener("keydown", (event) => {
        if (event.key !== "Enter") return;
        event.preventDefault();
        void this.run(action);
      });
    }
    this.window.addEventListener("focusin", (event) => { this.windowFocus = event.target as HTMLElement; });
    this.plotCanvases().forEach((canvas, index) => {
      // A plot takes no focus, as on the desktop: the field keeps it.
      canvas.addEventListener("mousedown", (event) => event.preventDefault());
      canvas.addEventListener("click", () => void this.run(this.wiring.plotClick));
      const menu = this.plotMenu(index);
      this.menus.push(menu);
      canvas.addEventListener("contextmenu", (event) => {
        event.preventDefault();
        if (this.modalOpen || this.running) return;
        menu.show(event.clientX, event.clientY, this.plotName(index), false);
      });
    });
    document.addEventListener("keydown", (event) => this.key(event), true);
  }

  private key(event: KeyboardEvent): void {
    if (this.running && event.key === "Escape") {
      event.preventDefault();
      this.core.stopRequested = true;
      if (this.pacing.active) this.pacing.stopThen(() => {});
      return;
    }
    // An open menu takes its own keys; the Objaśnienia their Escape.
    if (this.menus.some((menu) => menu.open)) return;
    if (event.key === "Escape" && this.explanations.open && !this.modalOpen && !this.running) {
      event.preventDefault();
      this.explanations.close();
      return;
    }
    const name = keyName(event);
    const key = this.allKeys().find((k) => k.key === name || (k.key === "Shift+F10" && event.key === "ContextMenu"));
    if (!key) return;
    // The browser's own meaning (reload, help, save) gives way to the program's.
    event.preventDefault();
    event.stopPropagation();
    if (this.running && this.pacing.active && !this.modalOpen) {
      this.duringPacedRun(key.does);
      return;
    }
    if (this.modalOpen || this.running) return;
    if (key.does === "btnInfo") void this.about();
    else if (key.does === "btnClose") this.closeWindow();
    else if (key.does in this.commands) this.commands[key.does]();
    else void this.run(key.does);
  }

  // The window's own commands, which run no action of the core.
  private readonly commands: Record<string, () => void> = {
    copyPicture: () => void this.copy(this.plotRasters()),
    savePicture: () => savePicture(this.wiring.name, pictureOf(this.plotRasters(), this.plotSide())),
    saveData: () => saveCsv(this.wiring.name, this.program.csv()),
    plotMenu: () => this.openMenu(0),
    record: () => void this.recording.toggle(this.plotCanvases().map((_, index) => index)),
    saveSession: () => saveSessionFile(this.wiring.name, this.program.saveSession()),
    loadSession: () => void this.loadSession(),
    paceStep: () => this.pacing.step(),
    pacePlay: () => this.pacing.togglePlay(),
    explanations: () => {
      if (this.explanations.open && !this.explanations.contains(document.activeElement)) this.explanations.enter();
      else if (this.explanations.open) this.focusWindow();
      else this.explanations.show(this.window);
    },
  };

  // The keys of every program's window beside the program's own.
  private allKeys(): ProgramWiring["keys"] {
    const both = this.plotCanvases().length > 1;
    return [
      ...this.wiring.keys,
      { key: "F7", does: "paceStep", name: "Krok: jedna próbka (zaczyna trening, gdy żaden nie trwa)" },
      { key: "F8", does: "pacePlay", name: "Odtwarzaj / Pauza: trening w tempie z Objaśnień" },
      { key: "Shift+F1", does: "explanations", name: "Objaśnienia (otwarte: przejście do nich i z powrotem)" },
      { key: "Ctrl+Shift+C", does: "copyPicture", name: `Kopiuj obraz${both ? " (obu wykresów obok siebie, 600 × 300)" : ""}` },
      { key: "Ctrl+S", does: "savePicture", name: `Zapisz obraz…${both ? " (obu wykresów)" : ""}` },
      { key: "Ctrl+Shift+S", does: "saveData", name: "Zapisz dane…" },
      { key: "Shift+F10", does: "plotMenu", name: both ? "Menu lewego wykresu; w otwartym menu: menu drugiego" : "Menu wykresu" },
      { key: "Ctrl+R", does: "record", name: `Nagraj… (animacja GIF${both ? " obu wykresów" : ""}), znowu: Zatrzymaj nagrywanie` },
      { key: "Ctrl+Alt+S", does: "saveSession", name: "Zapisz sesję…" },
      { key: "Ctrl+O", does: "loadSession", name: "Wczytaj sesję…" },
    ];
  }

  // The keys as the page lists them: Escape closes only what is open.
  shownKeys(): ProgramWiring["keys"] {
    const keys = this.allKeys();
    keys.splice(this.wiring.keys.length + 1, 0, { key: "Escape", does: "", name: "Zamknij Objaśnienia" });
    return keys;
  }

  private plotRasters(): Uint32Array[] {
    return this.plotCanvases().map((_, index) => this.program.plotPixels(index));
  }

  private plotSide(): number {
    return this.plotCanvases()[0].width;
  }

  private plotName(index: number): string {
    const count = this.plotCanvases().length;
    return count > 1 ? `Menu wykresu ${index === 0 ? "lewego" : "prawego"}` : "Menu wykresu";
  }

  // One plot's menu: its own picture, the program's data, the shared look.
  private plotMenu(index: number): PlotMenu {
    const menu = new PlotMenu([
      { text: "Kopiuj obraz", key: "Ctrl+Shift+C", choose: () => void this.copy([this.program.plotPixels(index)]) },
      { text: "Zapisz obraz…", key: "Ctrl+S",
        choose: () => savePicture(this.wiring.name, pictureOf([this.program.plotPixels(index)], this.plotSide())) },
      { text: "Zapisz dane…", key: "Ctrl+Shift+S", choose: () => saveCsv(this.wiring.name, this.program.csv()) },
      "separator",
      { text: "Kolory dla daltonistów", checked: () => this.safeColours, choose: () => this.setSafeColours(!this.safeColours) },
      ...this.hiddenNeuronsItem(),
      "separator",
      { text: "Objaśnienia…", key: "Shift+F1", choose: () => this.explanations.show(this.window) },
      "separator",
      recordingItem(this.recording, () => void this.recording.toggle([index])),
      "separator",
      { text: "Zapisz sesję…", key: "Ctrl+Alt+S", choose: this.commands.saveSession },
      { text: "Wczytaj sesję…", key: "Ctrl+O", choose: this.commands.loadSession },
    ]);
    // With one plot the key leaves its open menu as it is.
    const next = (index + 1) % this.plotCanvases().length;
    menu.onMenuKey = () => { if (next !== index) this.openMenu(next); };
    return menu;
  }

  private focusWindow(): void {
    const last = this.windowFocus;
    if (last?.isConnected && this.window.contains(last)) last.focus();
    else this.window.querySelector<HTMLElement>("input, button")?.focus();
  }

  // What a modal box keeps the keyboard from: the window, Objaśnienia and
  // the page's list of keys with its link.
  private heldByModal(): HTMLElement[] {
    return [this.window, ...Array.from(document.querySelectorAll<HTMLElement>("main > .keys, #Explanations"))];
  }

  private hiddenNeuronsItem(): MenuItem[] {
    const lines = this.hiddenLines;
    return lines ? [{ text: "Neurony ukryte", checked: () => lines.shown, choose: () => { lines.shown = !lines.shown; } }] : [];
  }

  private openMenu(index: number): void {
    const r = this.plotCanvases()[index].getBoundingClientRect();
    this.menus.forEach((menu) => menu.close());
    this.menus[index].show(r.left + r.width / 2, r.top + r.height / 2, this.plotName(index), true);
  }

  private setSafeColours(on: boolean): void {
    this.safeColours = on;
    this.program.setSafeColours(on);
    this.refresh();
  }

  // A session the core takes shows at once, as after an action; one it
  // refuses is told, and nothing changed.
  private async loadSession(): Promise<void> {
    let text: string | null;
    try {
      text = await chooseSessionFile();
    } catch {
      await this.message("Nie udało się odczytać wybranego pliku.", false);
      return;
    }
    if (text === null || this.modalOpen || this.running) return;
    const refusal = this.program.loadSession(text);
    if (refusal) {
      await this.message(`Nie wczytano sesji; program działa dalej bez zmian. ${refusal}`, false);
      return;
    }
    this.safeColours = this.program.safeColours();
    this.refresh();
    this.live.textContent = this.program.spokenResult();
  }

  private async copy(rasters: Uint32Array[]): Promise<void> {
    const copied = await copyPicture(pictureOf(rasters, this.plotSide()));
    document.body.dataset.copied = String(copied);
    if (!copied) await this.message("Przeglądarka nie pozwoliła skopiować obrazu do schowka.", false);
  }

  private figures(): FigureLine[] {
    const list = this.program.figures();
    const lines: FigureLine[] = [];
    for (let i = 0; i < list.size(); ++i) lines.push(list.get(i));
    list.delete();
    return lines;
  }

  // The fields' texts go to the core, the action runs there to its end, and
  // the window shows what it left; then its notices, one box after another,
  // and a failure last, as the desktop's error report does.
  async run(action: string): Promise<void> {
    if (this.running && this.pacing.active && !this.modalOpen) {
      this.duringPacedRun(action);
      return;
    }
    if (this.modalOpen || this.running) return;
    for (const c of this.table.controls.filter((c) => c.kind === "field")) {
      this.program.setField(c.name, (this.elements.get(c.name) as HTMLInputElement).value);
    }
    await this.act(action);
    this.refresh();
    // Not after a reset or a map: a recording shows a run.
    if (action === this.wiring.buttons.btnRun) await this.recording.runEnded();
    // The action's result for a screen reader, as the desktop announces it.
    this.live.textContent = this.program.spokenResult();
    const notices = this.program.takeNotices();
    const texts: string[] = [];
    for (let i = 0; i < notices.size(); ++i) texts.push(notices.get(i));
    notices.delete();
    for (const text of texts) await this.message(text, false);
    const failure = this.program.takeFailure();
    if (failure) await this.message(failure, true);
  }

  // A long run yields to the browser from the core's progress sink; until
  // it ends the window takes no input, and its box and plots show how far
  // it is. The focus goes back where it was, as on the desktop.
  private async act(action: string): Promise<boolean> {
    const focus = document.activeElement as HTMLElement | null;
    this.running = true;
    this.core.stopRequested = false;
    this.core.onRunProgress = (view) => {
      if (!this.window.inert) this.showEnabled(false);
      this.progress.show(this.window, view.line, view.done, view.total);
      this.plotCanvases().forEach((canvas, index) => {
        paintRaster(canvas, view.plots[index]);
        paintMarks(canvas, view.marks[index]);
      });
      this.explanations.refresh(view.figures);
      this.hiddenLines?.update(view.lines);
      this.recording.frame();
    };
    const known = await this.program.act(action);
    this.core.onRunProgress = undefined;
    this.running = false;
    if (this.progress.shown) {
      this.progress.close();
      this.showEnabled(true);
      focus?.focus();
    }
    return known;
  }

  // A paced run waits: Krok and Odtwarzaj/Pauza drive it, Trening finishes
  // it at once, and any other action (or the close) stops it after the
  // sample and then runs; the rest waits for the run's end.
  private duringPacedRun(does: string): void {
    if (does === "paceStep") this.pacing.step();
    else if (does === "pacePlay") this.pacing.togglePlay();
    else if (does === this.wiring.buttons.btnRun) this.pacing.finish();
    else if (does === "btnClose") this.pacing.stopThen(() => this.closeWindow());
    else if (!(does in this.commands) && does !== "btnInfo") this.pacing.stopThen(() => void this.run(does));
  }

  // The paced sample: the plots as the run left them, the sample ringed
  // over the first, the details shown; the reader told now and then.
  private showPaced(plots: Uint32Array[], marks: number[], spoken: string, announce: boolean): void {
    const canvases = this.plotCanvases();
    canvases.forEach((canvas, index) => paintRaster(canvas, plots[index]));
    ringSamples(canvases[0], marks);
    if (announce) this.live.textContent = spoken;
  }

  private plotCanvases(): HTMLCanvasElement[] {
    return this.table.controls.filter((c) => c.kind === "plot").map((c) => this.elements.get(c.name) as HTMLCanvasElement);
  }

  private paintPlots(): void {
    this.plotCanvases().forEach((canvas, index) => paintRaster(canvas, this.program.plotPixels(index)));
  }

  private refresh(): void {
    for (const c of this.table.controls) {
      const element = this.elements.get(c.name)!;
      if (c.kind === "field") (element as HTMLInputElement).value = this.program.field(c.name);
    }
    this.paintPlots();
    // Asked of the core only while they are shown.
    this.hiddenLines?.refresh();
    const memo = this.table.controls.find((c) => c.kind === "memo");
    if (memo) {
      const lines = this.program.report();
      const texts: string[] = [];
      for (let i = 0; i < lines.size(); ++i) texts.push(lines.get(i));
      lines.delete();
      (this.elements.get(memo.name) as HTMLTextAreaElement).value = texts.join("\n");
    }
    // What each plot shows now, in the core's words, and the live figures.
    this.plotCanvases().forEach((canvas, index) => canvas.setAttribute("aria-description", this.program.plotDescription(index)));
    this.explanations.refresh();
    this.recording.frame();
  }

  private message(text: string, error: boolean): Promise<void> {
    return new Promise((resolve) => {
      this.modalOpen = true;
      this.hints.hide();
      const box = new ModalBox(this.table.program, "alertdialog", this.table.program);
      box.box.classList.add("message");
      const body = document.createElement("p");
      body.textContent = text;
      if (error) body.classList.add("error");
      const ok = document.createElement("button");
      ok.type = "button";
      ok.className = "ok";
      ok.textContent = "OK";
      const done = (): void => {
        box.close();
        this.modalOpen = false;
        resolve();
      };
      ok.addEventListener("click", done);
      // Escape answers as OK does, wherever in the box the focus is.
      box.box.addEventListener("keydown", (event) => {
        if (event.key !== "Escape") return;
        event.preventDefault();
        done();
      });
      box.client.append(body, ok);
      box.open(() => ({ x: window.innerWidth / 2, y: window.innerHeight / 2 }), this.heldByModal());
      ok.focus();
    });
  }

  // The about box: a fresh one each time, closed by its button or, three
  // seconds after it was made, by its timer.
  about(): Promise<void> {
    if (this.modalOpen) return Promise.resolve();
    return new Promise((resolve) => {
      this.modalOpen = true;
      this.hints.hide();
      const about = SITE_DATA.about;
      const box = new ModalBox(this.table.aboutCaption, "dialog", this.table.aboutCaption);
      box.box.id = "InfoForm";
      box.client.style.width = `${about.width}px`;
      box.client.style.height = `${about.height}px`;
      let timer = 0;
      const done = (): void => {
        window.clearTimeout(timer);
        box.close();
        this.modalOpen = false;
        resolve();
      };
      for (const c of about.controls) {
        let element: HTMLElement;
        if (c.kind === "picture") {
          const img = document.createElement("img");
          img.src = SITE_DATA.pictures[c.picture];
          img.alt = "";
          element = img;
        } else if (c.kind === "label") {
          element = document.createElement("div");
          element.textContent = this.table.aboutLabel;
          applyFont(element, c.font);
        } else {
          const button = document.createElement("button");
          button.type = "button";
          button.setAttribute("aria-label", "Zamknij");
          applyFont(button, c.font);
          const caption = document.createElement("span");
          caption.textContent = c.text;
          const check = document.createElement("img");
          check.src = SITE_DATA.pictures[c.picture];
          check.alt = "";
          button.append(caption, check);
          button.addEventListener("click", done);
          element = button;
        }
        element.id = `InfoForm-${c.name}`;
        element.classList.add(c.kind);
        place(element, c, 0);
        box.client.append(element);
      }
      timer = window.setTimeout(done, about.timerMs);
      box.open(() => {
        const r = this.window.getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
      }, this.heldByModal());
      // The box itself has the keyboard, as the desktop's, whose button
      // takes no focus; Escape and Enter do nothing there.
      box.box.focus();
    });
  }

  // A page cannot close its own tab; the window's close leads back to the
  // list of programs.
  private closeWindow(): void {
    window.location.href = "index.html";
  }
}

// `?seed=N`: the random source starts from N at every seeding, as --seed N.
function seedFromAddress(): string {
  const seed = new URLSearchParams(window.location.search).get("seed") ?? "";
  return /^[0-9]{1,20}$/.test(seed) ? seed : "";
}

// The decimal separator of the browser's language, as the desktop takes the
// regional settings'.
function browserSeparator(): string {
  const part = new Intl.NumberFormat().formatToParts(1.5).find((p) => p.type === "decimal");
  return part ? part.value : ".";
}

function keyList(keys: ProgramWiring["keys"]): void {
  const list = document.getElementById("keys");
  if (!list) return;
  for (const k of keys) {
    const item = document.createElement("li");
    const key = document.createElement("kbd");
    key.textContent = k.key;
    item.append(key, ` – ${k.name}`);
    list.append(item);
  }
}

let currentPage: ProgramPage | undefined;

function startProgramPage(wiring: ProgramWiring): void {
  createDemos().then((core) => {
    const separator = new URLSearchParams(window.location.search).get("separator") ?? browserSeparator();
    const program = core.startProgram(wiring.name, seedFromAddress(), separator);
    FrameCollector.core = core;
    currentPage = new ProgramPage(core, program, wiring);
    keyList(currentPage.shownKeys());
    (window as unknown as { demoPage: unknown }).demoPage = { core, program, page: currentPage };
    document.body.dataset.ready = "true";
    void currentPage.about();
  });
}

// The keys every program shares; a browser keeps Ctrl+N and Ctrl+Q to
// itself, so Alt+N and Alt+Q stand in for them.
function standardKeys(): ProgramWiring["keys"] {
  return [
    { key: "F5", does: "run", name: "Trening" },
    { key: "Alt+N", does: "reset", name: "Inicjalizacja (na pulpicie Ctrl+N)" },
    { key: "F1", does: "btnInfo", name: "Informacje o programie" },
    { key: "Alt+Q", does: "btnClose", name: "Zamknij okno: powrót do listy programów (na pulpicie Ctrl+Q)" },
  ];
}
