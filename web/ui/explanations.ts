// "Objaśnienia" beside the window, as the desktop's: the core's legend above
// its live figures, not modal, leaving the window usable; opened without
// taking the focus, so Escape in the window closes it again.
class Explanations {
  private readonly box = document.createElement("section");
  private readonly figureTable = document.createElement("table");
  private readonly body = document.createElement("div");

  constructor(legendHtml: string, private readonly figures: () => FigureLine[]) {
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
    body.append(legend, this.figureTable);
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

  // To the right of `beside`, its top level with the window's.
  show(beside: HTMLElement): void {
    if (!this.open) {
      const r = beside.getBoundingClientRect();
      this.box.style.left = `${Math.round(r.right + window.scrollX + 8)}px`;
      this.box.style.top = `${Math.round(r.top + window.scrollY)}px`;
      document.body.append(this.box);
    }
    this.refresh();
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

  refresh(): void {
    if (!this.open) return;
    const rows = this.figures().map((figure) => {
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
