/*
 * Creates the process-wide object on demand and lets several threads reach its configuration and
 * log. The configuration is an immutable map behind an atomic pointer, swapped whole, while the
 * log is one string under its own mutex. Both static log commands test the log switch first, so
 * with logging off they do not create the object.
 */
#include "QmSingleton.h"

#include "Notify.h"
#include "QmPlayerPrefs.h"

namespace {

std::atomic<QmSingleton*> instance{nullptr};
std::mutex instanceLock;

// Index of the first byte at or after `pos` that starts a UTF-8 character.
size_t characterStart(const std::string& text, size_t pos) {
  while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
  return pos;
}

}  // namespace

QmSingleton& QmSingleton::Instance() {
  // The acquire load pairs with the release store below, so a thread that sees the pointer also
  // sees the finished object. Under the lock relaxed loads are enough, as the mutex orders them.
  if (QmSingleton* existing = instance.load(std::memory_order_acquire)) return *existing;
  std::lock_guard lock(instanceLock);
  // Lives until the process ends.
  if (instance.load(std::memory_order_relaxed) == nullptr)
    instance.store(new QmSingleton(), std::memory_order_release);
  return *instance.load(std::memory_order_relaxed);
}

std::string QmSingleton::GetConfigParam(ParameterKey key, std::string_view defaultValue) {
  const QmSingleton* existing = instance.load(std::memory_order_acquire);
  if (existing == nullptr) return std::string(defaultValue);
  // This local pointer keeps the map alive during the lookup, even if setRemoteConfigs replaces it
  // meanwhile.
  const std::shared_ptr<const RemoteConfig> configs = existing->remoteConfigs_.load();
  if (!configs) return std::string(defaultValue);
  const auto entry = configs->find(key);
  return entry != configs->end() ? entry->second : std::string(defaultValue);
}

void QmSingleton::setRemoteConfigs(RemoteConfig configs) {
  remoteConfigs_.store(std::make_shared<const RemoteConfig>(std::move(configs)));
}

void QmSingleton::addLog(std::string_view str) {
  if (QmPlayerPrefs::useLogs()) Instance().append(str);
}

void QmSingleton::sendLog() {
  // log() hands over a copy, so logMutex_ is not held while the notification runs.
  if (QmPlayerPrefs::useLogs()) Notify::NotifyLogViaURL(Instance().log());
}

void QmSingleton::append(std::string_view str) {
  // With 16384 bytes to keep, trimming starts above 32768: a log of 32769 bytes is cut at byte
  // 16385, or at the next character start.
  std::lock_guard lock(logMutex_);
  log_ += str;
  // Trimmed in large steps so that appends stay cheap; a cut never splits a character.
  if (log_.size() > 2 * kLogTailKept) log_.erase(0, characterStart(log_, log_.size() - kLogTailKept));
}

std::string QmSingleton::log() const {
  std::lock_guard lock(logMutex_);
  return log_;
}
