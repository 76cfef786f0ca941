// Stylesheets imported for their side effect: esbuild writes them into korvent.css.
declare module '*.css';
