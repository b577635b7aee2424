// Linked with every engine library whole (every object file of each, used or
// not) and without Qt Widgets: that it links at all is the check. Running it
// does nothing.
int main() { return 0; }
