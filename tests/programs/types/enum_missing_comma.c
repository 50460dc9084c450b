/* Items are separated by commas. */
enum colour {
    RED
    GREEN
};
