#pragma once

/// From now on any warning, QML's included, fails the running test.
void failTestsOnWarnings();
