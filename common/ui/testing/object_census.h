#pragma once

#include <QString>

// What a program has alive at one moment: its top-level windows, all its
// widgets, every QObject reachable from the application object or from a
// top-level widget, every QObject made on the program's thread (parented or
// not, counted through Qt's object hooks from the first census on), and how
// many about boxes
// exist. Taken before and after a long run of actions, two equal censuses
// mean nothing was left behind.
struct ObjectCensus {
  int topLevelWidgets = 0;
  int allWidgets = 0;
  int reachableObjects = 0;
  // Objects made since the first census and not destroyed; -1 when Qt's
  // object hooks are not there to count them.
  long long liveObjects = -1;
  int aboutBoxes = 0;

  friend bool operator==(const ObjectCensus&, const ObjectCensus&) = default;
};

// Flushes pending deferred deletes first, so objects already on their way
// out are not counted.
ObjectCensus TakeCensus();

QString Describe(const ObjectCensus& census);
