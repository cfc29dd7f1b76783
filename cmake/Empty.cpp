// Keeps a library with no other source buildable.
