// Tarsil's page: which control starts which of the core's actions.
startProgramPage({
  name: "Tarsil",
  buttons: { btnRun: "run", btnReset: "reset" },
  enter: { edtNLoop: "run", edtEta: "run" },
  plotClick: "run",
  keys: standardKeys(),
});
