// "Objaśnienia" beside the window, as the desktop's: the core's legend above
// its live figures, not modal, leaving the window usable; opened without
// taking the focus, so Escape in the window closes it again.
class Explanations {
  private readonly box = document.createElement("section");
  private readonly figureTable = document.createElement("table");
  private readonly body = document.createElement("div");

  constructor(
    legendHtml: string,
    private readonly figures: () => FigureLine[],
    private readonly placeBeside: PlaceBeside,
    private readonly chart?: CurveChart,
  ) {
    this.box.className = "window explanations";
    this.box.id = "Explanations";
    this.box.setAttribute("role", "dialog");
    this.box.setAttribute("aria-modal", "false");
    this.box.setAttribute("aria-label", "Objaśnienia");
    this.box.tabIndex = -1;
    const bar = document.createElement("div");
    bar.className = "title-bar";
    bar.textContent = "Objaśnienia";
    const close = document.createElement("button");
    close.type = "button";
    close.className = "close";
    close.textContent = "×";
    close.setAttribute("aria-label", "Zamknij Objaśnienia");
    close.addEventListener("click", () => this.close());
    bar.append(close);
    const body = this.body;
    body.className = "body";
    const legend = document.createElement("div");
    legend.className = "legend";
    // The core's own text: the same HTML the desktop's window shows.
    legend.innerHTML = legendHtml;
    this.figureTable.className = "figures";
    this.figureTable.setAttribute("aria-label", "Statystyki uczenia");
    body.append(legend, ...(chart ? [chart.element] : []), this.figureTable);
    this.box.append(bar, body);
    this.box.addEventListener("keydown", (event) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      event.stopPropagation();
      this.close();
    });
  }

  // Puts `part` above the legend.
  addOnTop(part: HTMLElement): void {
    this.body.prepend(part);
  }

  get open(): boolean {
    return this.box.isConnected;
  }

  contains(element: Element | null): boolean {
    return element !== null && this.box.contains(element);
  }

  show(beside: HTMLElement): void {
    if (!this.open) {
      document.body.append(this.box);
      this.place(beside);
    }
    this.refresh();
  }

  // Beside the window as the desktop places it (right, left, below, above,
  // then narrower or lower, else over the window where it hides the least of
  // the plots), the page's visible part standing for the desktop.
  private place(beside: HTMLElement): void {
    const onPage = (r: DOMRect): ScreenRect => ({
      left: Math.round(r.left + window.scrollX),
      top: Math.round(r.top + window.scrollY),
      width: Math.round(r.width),
      height: Math.round(r.height),
    });
    let plots: ScreenRect = { left: 0, top: 0, width: 0, height: 0 };
    for (const canvas of Array.from(beside.querySelectorAll("canvas"))) {
      const r = onPage((canvas.parentElement ?? canvas).getBoundingClientRect());
      if (plots.width === 0) {
        plots = r;
        continue;
      }
      const left = Math.min(plots.left, r.left);
      const top = Math.min(plots.top, r.top);
      plots = {
        left,
        top,
        width: Math.max(plots.left + plots.width, r.left + r.width) - left,
        height: Math.max(plots.top + plots.height, r.top + r.height) - top,
      };
    }
    const visible = document.documentElement;
    const e = SITE_DATA.explanations;
    const place = this.placeBeside(
      onPage(beside.getBoundingClientRect()),
      { width: e.width, height: e.height },
      { left: window.scrollX, top: window.scrollY, width: visible.clientWidth, height: visible.clientHeight },
      e.gap,
      plots,
      { width: e.smallestWidth, height: e.smallestHeight },
    );
    this.box.style.left = `${place.left}px`;
    this.box.style.top = `${place.top}px`;
    this.box.style.width = `${place.width}px`;
    this.box.style.height = `${place.height}px`;
  }

  enter(): void {
    this.box.focus();
  }

  close(): void {
    const hadFocus = this.contains(document.activeElement);
    this.box.remove();
    if (hadFocus) this.onClosedWithFocus();
  }

  // Set by the page: where the keyboard goes when the window closes under it.
  onClosedWithFocus: () => void = () => {};

  // With `lines` during a long run, which the core handed over with its
  // progress; otherwise asked of the core.
  refresh(lines?: FigureLine[]): void {
    if (!this.open) return;
    // During a long run the page may not ask the core: the chart waits for
    // the run's end, the figures come with the run's refresh.
    if (!lines) this.chart?.refresh();
    const rows = (lines ?? this.figures()).map((figure) => {
      const row = document.createElement("tr");
      const label = document.createElement("th");
      label.scope = "row";
      label.textContent = figure.label;
      const value = document.createElement("td");
      if (figure.swatch >= 0) {
        const swatch = document.createElement("span");
        swatch.className = "swatch";
        swatch.style.background = cssColour(figure.swatch);
        swatch.setAttribute("aria-hidden", "true");
        value.append(swatch);
      }
      value.append(figure.value);
      row.append(label, value);
      return row;
    });
    this.figureTable.replaceChildren(...rows);
  }
}
