#include "platform/secret.h"

SecretText::SecretText(TextView text) : characters_(text.size() + 1) {
  text.copy(characters_.data(), text.size());
}

void SecretText::MakeUpperCase() {
  for (char16_t& character : characters_) character = ToUpperCase(character);
}

void SecretText::Insert(size_t position, char16_t character) {
  if (position > size()) return;
  if (characters_.empty()) characters_.push_back(0);
  characters_.insert(characters_.begin() + position, character);
}

void SecretText::Erase(size_t position) {
  // The terminator moves down over the last character, so nothing is left behind it.
  if (position < size()) characters_.erase(characters_.begin() + position);
}
