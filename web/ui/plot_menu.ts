// A plot's context menu, as the desktop's: opened by a right click where
// the pointer is, or from the keyboard over the plot's middle with its first
// item chosen. Either way it has the keyboard: Up and Down (Tab and
// Shift+Tab too) move, from none chosen to the first or the last; Enter or
// Space takes the chosen item, or with none chosen chooses the first;
// Escape or a click beside it closes it, and the focus goes back where it
// was. An item's key typed while it is open takes that item.

interface MenuItem {
  text: string;
  key?: string;
  // A checkable item shows and reports its state.
  checked?: () => boolean;
  choose: () => void;
}

class PlotMenu {
  private readonly box = document.createElement("div");
  // Takes the click beside the menu, which only closes it: on a plot it
  // would otherwise start a run. It stays until that click is over.
  private readonly veil = document.createElement("div");
  private items: HTMLElement[] = [];
  private closingByMouse = false;
  // Set by the page: what the menu key does while this menu is open.
  onMenuKey: () => void = () => this.close();
  private returnFocus: HTMLElement | null = null;

  constructor(private readonly entries: (MenuItem | "separator")[]) {
    this.box.className = "plot-menu";
    this.box.setAttribute("role", "menu");
    // Opened by the mouse the menu itself has the keyboard, no item chosen.
    this.box.tabIndex = -1;
    this.box.addEventListener("keydown", (event) => this.key(event));
    // The browser's own menu never opens over this one.
    this.box.addEventListener("contextmenu", (event) => event.preventDefault());
    this.veil.className = "menu-veil";
    this.veil.addEventListener("mousedown", (event) => {
      event.preventDefault();
      this.closingByMouse = true;
      this.close();
    });
    const over = (event: Event): void => {
      event.preventDefault();
      if (!this.closingByMouse) return;  // the right click that opened the menu
      this.closingByMouse = false;
      window.setTimeout(() => this.veil.remove());
    };
    this.veil.addEventListener("mouseup", over);
    this.veil.addEventListener("contextmenu", over);
  }

  get open(): boolean {
    return this.box.isConnected;
  }

  // At the point (x, y) of the viewport; `first`: its first item chosen.
  show(x: number, y: number, label: string, first: boolean): void {
    this.close();
    this.returnFocus = document.activeElement as HTMLElement | null;
    this.box.setAttribute("aria-label", label);
    this.box.replaceChildren();
    this.items = [];
    for (const entry of this.entries) {
      if (entry === "separator") {
        const line = document.createElement("div");
        line.className = "separator";
        line.setAttribute("role", "separator");
        this.box.append(line);
        continue;
      }
      this.box.append(this.item(entry));
    }
    document.body.append(this.veil, this.box);
    this.box.style.left = `${Math.round(Math.min(x, window.innerWidth - this.box.offsetWidth))}px`;
    this.box.style.top = `${Math.round(Math.min(y, window.innerHeight - this.box.offsetHeight))}px`;
    (first ? this.items[0] : this.box).focus();
  }

  close(): void {
    if (!this.open) return;
    this.box.remove();
    if (!this.closingByMouse) this.veil.remove();
    this.returnFocus?.focus();
  }

  private item(entry: MenuItem): HTMLElement {
    const item = document.createElement("div");
    item.tabIndex = -1;
    item.className = "item";
    const checked = entry.checked?.();
    item.setAttribute("role", checked === undefined ? "menuitem" : "menuitemcheckbox");
    if (checked !== undefined) item.setAttribute("aria-checked", String(checked));
    const text = document.createElement("span");
    text.textContent = entry.text;
    item.append(text);
    if (entry.key) {
      item.setAttribute("aria-keyshortcuts", entry.key);
      const key = document.createElement("span");
      key.className = "key";
      key.textContent = entry.key;
      // Named by its text alone; the key is told by aria-keyshortcuts.
      key.setAttribute("aria-hidden", "true");
      item.append(key);
    }
    item.addEventListener("mouseenter", () => item.focus());
    item.addEventListener("click", () => this.choose(entry));
    this.items.push(item);
    (item as HTMLElement & { entry?: MenuItem }).entry = entry;
    return item;
  }

  private choose(entry: MenuItem): void {
    this.close();
    entry.choose();
  }

  private key(event: KeyboardEvent): void {
    event.stopPropagation();
    const at = this.items.indexOf(document.activeElement as HTMLElement);
    const move = (by: number): void => {
      const next = at < 0 ? (by > 0 ? 0 : this.items.length - 1) : (at + by + this.items.length) % this.items.length;
      this.items[next].focus();
    };
    const typed = keyName(event);
    const byKey = this.entries.find((e) => e !== "separator" && e.key === typed) as MenuItem | undefined;
    event.preventDefault();
    if (event.key === "ArrowDown") move(1);
    else if (event.key === "ArrowUp") move(-1);
    else if (event.key === "Home") this.items[0].focus();
    else if (event.key === "End") this.items[this.items.length - 1].focus();
    else if (event.key === "Tab") move(event.shiftKey ? -1 : 1);
    else if (event.key === "Escape") this.close();
    else if ((event.key === "Enter" || event.key === " ") && at < 0) this.items[0].focus();
    else if (event.key === "Enter" || event.key === " ") {
      this.choose((this.items[at] as HTMLElement & { entry?: MenuItem }).entry!);
    } else if (typed === "Shift+F10" || event.key === "ContextMenu") this.onMenuKey();
    else if (byKey) this.choose(byKey);
  }
}

// A key as the page names it: "F5", "Alt+N", "Ctrl+Shift+C".
function keyName(event: KeyboardEvent): string {
  return (event.ctrlKey ? "Ctrl+" : "") + (event.shiftKey ? "Shift+" : "") + (event.altKey ? "Alt+" : "") +
    (event.key.length === 1 ? event.key.toUpperCase() : event.key);
}
