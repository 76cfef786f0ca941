// The parts that plug into the page through extensions.ts (load-table grids, reports, design
// files, recent designs, downloads) are imported here, each registering itself.
import './load_table_view/register';
import './reports/register';
import './files/register';
import './xlsx/register';
