/*
 * Both readings pass the currently stored XP through the inherited level tables.
 */
#include "Models/Avatar.h"

#include "QmPlayerPrefs.h"

float Avatar::getLevel() {
  return levelOf(QmPlayerPrefs::getCurrentXP());
}
int Avatar::getCurrentLevelXp() {
  return levelXpOf(QmPlayerPrefs::getCurrentXP());
}
