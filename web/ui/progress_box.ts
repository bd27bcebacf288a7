// The box of a long run, as the desktop's: the core's line, a bar and
// Przerwij, shown below the window so that it covers no plot.
class ProgressBox {
  private readonly box = document.createElement("div");
  private readonly line = document.createElement("p");
  private readonly bar = document.createElement("progress");
  readonly stop = document.createElement("button");

  constructor(title: string) {
    this.box.className = "dialog progress-box";
    this.box.id = "RunProgress";
    this.box.setAttribute("role", "dialog");
    this.box.setAttribute("aria-label", title);
    const titleBar = document.createElement("div");
    titleBar.className = "title-bar";
    titleBar.textContent = title;
    const client = document.createElement("div");
    client.className = "client";
    this.line.setAttribute("aria-live", "polite");
    this.bar.max = 1000;
    this.stop.type = "button";
    this.stop.className = "ok";
    this.stop.textContent = "Przerwij";
    client.append(this.line, this.bar, this.stop);
    this.box.append(titleBar, client);
  }

  get shown(): boolean {
    return this.box.isConnected;
  }

  show(below: HTMLElement, line: string, done: number, total: number): void {
    if (!this.shown) {
      const r = below.getBoundingClientRect();
      document.body.append(this.box);
      this.box.style.left = `${Math.round(r.left)}px`;
      this.box.style.top = `${Math.round(r.bottom + 8)}px`;
      this.stop.focus();
    }
    this.line.textContent = line;
    this.bar.value = total > 0 ? Math.round((1000 * done) / total) : 0;
  }

  close(): void {
    this.box.remove();
  }
}
