// A lesson taken home and back: a save downloads the core's session text as
// a JSON file; a load reads the file the user picks. The core alone reads
// and checks the text, as on the desktop.

function saveSessionFile(program: string, text: string): void {
  download(proposedFileName(program, "json"), `data:application/json;charset=utf-8,${encodeURIComponent(text)}`);
}

// The text of the file the user picks; null when the choice is cancelled.
// A file the browser cannot read rejects the promise.
function chooseSessionFile(): Promise<string | null> {
  return new Promise((resolve, reject) => {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = ".json,application/json";
    input.hidden = true;
    input.className = "session-file";
    document.body.append(input);
    input.addEventListener("change", () => {
      const file = input.files?.[0];
      input.remove();
      if (file) file.text().then(resolve, reject);
      else resolve(null);
    });
    input.addEventListener("cancel", () => {
      input.remove();
      resolve(null);
    });
    input.click();
  });
}
