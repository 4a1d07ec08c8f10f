// A small file system of a test's own: a tmpfs mounted in new user and mount
// namespaces, so that a test needs no privileges beyond those namespaces and
// no other process sees the mount. Only a child process may enter them (a
// process with threads cannot): RunWithPrivateTmpfs forks one.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Enters the namespaces and mounts a tmpfs of options ("size=1m") on
// folder; false when the system does not allow it. Call in a child only.
bool MountPrivateTmpfs(const QByteArray& folder, const char* options);
// Makes that mount read-only.
bool RemountReadOnly(const QByteArray& folder);

// Runs body in a child process with a tmpfs of options mounted on a new
// temporary folder; the bytes body returns come back. nullopt when the
// mount cannot be made here.
std::optional<QByteArray> RunWithPrivateTmpfs(
    const char* options, const std::function<QByteArray(const QString& folder)>& body);
