/* No comma before the closing brace. */
enum colour {
    RED,
    GREEN,
};
