#pragma once

#include <functional>

/// Handles the events that are there, deferred deletions included.
void handleEvents();

/// Handles events until the condition holds. Fails the test and answers false when that takes 20 seconds.
bool waitUntil(const std::function<bool()>& condition);

/// Waits until every HTTP call has been answered, but for those whose answers the servers hold back.
void waitForNetwork(const std::function<int()>& heldCount = [] { return 0; });
